/*
 * Plays a story without a screen and writes each step to a stream. ParseStoryTraceArgs turns the
 * command's words into a StoryTraceOptions, FloorWord adds the floor's place word to it, and
 * TraceStory reads the result. FloorWord has to run before TraceStory if the script uses
 * "{floor}", because the parser refuses that mark while FloorName is empty. TraceStory then drives
 * the Story with Step until it returns null or the line limit is reached, answering each check
 * before it steps on. Bad options end in std::invalid_argument with a text for the user.
 */
#include "story/StoryTrace.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <stdexcept>

#include "story/PlainText.h"
#include "story/Story.h"

namespace hd {
namespace {

// Empty parts are left out, so "s,,f," gives "s" and "f", and an empty list gives nothing.
std::vector<std::string> splitComma(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        // find returns npos when no comma is left, and min turns that into the end of the list.
        // start then becomes size + 1, which ends the loop.
        size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start)
            out.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// A whole number no smaller than least, or an error naming the option and what it takes.
int number(const std::string& option, const std::string& value, int least, const char* takes) {
    // Begins below the allowed range, so a value that cannot be read fails the range test as well.
    int n = least - 1;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The test on end refuses trailing characters such as "3x". A plus sign is refused too, since
    // from_chars does not read one.
    if (ec != std::errc() || end != value.data() + value.size() || n < least)
        throw std::invalid_argument(option + " takes " + takes + "; not '" + value + "'");
    return n;
}

int heroID(const std::string& option, const std::string& value) {
    return number(option, value, 0, "a hero ID (0, 1, ...)");
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Values come out in the set's own order, not in the order the script wrote them.
template <typename Set>
std::string names(const Set& set) {
    if (set.empty())
        return "-";
    std::string out;
    for (auto v : set) {
        if (!out.empty())
            out += ',';
        out += Name(v);
    }
    return out;
}

// Asks As for one line class after another; a null answer means that the line is of another class.
// Types without a branch here, ifDead among them, print as their kind alone.
std::string describe(const StoryLine& line) {
    std::string kind(Name(line.Type()));
    if (auto* t = line.As<StoryTextLine>()) {
        if (t->HeroID() < 0 && t->Balloon().empty() && t->Emoticon().empty()) {
            return kind + " narration " + quoted(t->Text());
        }
        return kind + " hero=" + std::to_string(t->HeroID()) + " balloon=" + quoted(t->Balloon()) +
               " emoticon=" + quoted(t->Emoticon()) + " " + quoted(t->Text());
    }
    // Text lines with content have returned above, so only a bare "text" instruction gets here.
    if (line.Type() == StoryLineType::text)
        return kind + " (bare: the screen skips it)";
    if (auto* m = line.As<StoryMusicLine>())
        return kind + " " + m->Name();
    if (auto* b = line.As<StoryBgLine>())
        return kind + " " + b->Name();
    if (auto* g = line.As<StoryGaugeLine>()) {
        return kind + " lifes=" + names(g->Lifes()) + " specs=" + names(g->Specs());
    }
    if (auto* c = line.As<StoryCheckLine>())
        return kind + " " + std::string(Name(c->Spec));
    if (auto* goal = line.As<StoryGoalLine>())
        return kind + " " + quoted(goal->Message());
    return kind;
}

std::string orNone(const std::optional<std::string>& v, const char* none) {
    return v ? *v : none;
}

}  // namespace

StoryTraceOptions ParseStoryTraceArgs(const std::vector<std::string>& args) {
    StoryTraceOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Anything without two leading dashes is the file, and it may stand anywhere between the
        // options.
        if (!a.starts_with("--")) {
            if (!options.File.empty())
                throw std::invalid_argument("more than one FILE: " + a);
            options.File = a;
            continue;
        }
        // Every option takes a value, so this is tested before the name: an unknown option in last
        // place is reported as lacking its value.
        if (i + 1 >= args.size())
            throw std::invalid_argument(a + " needs a value");
        // The next word is taken whatever it looks like: "--player --target" names the player
        // "--target". The increment keeps the loop from reading the value as an argument of its
        // own.
        const std::string& value = args[++i];
        if (a == "--player") {
            options.PlayerName = value;
        } else if (a == "--target") {
            options.TargetName = value;
        } else if (a == "--player-id") {
            options.PlayerID = heroID(a, value);
        } else if (a == "--target-id") {
            options.TargetID = heroID(a, value);
        } else if (a == "--floor") {
            options.Floor = number(a, value, 1, "a floor (1, 2, ...)");
        } else if (a == "--order") {
            for (const auto& word : splitComma(value)) {
                auto spec = ParseSpecType(word);
                if (!spec) {
                    throw std::invalid_argument("--order takes visual, body, intel, luck; not '" +
                                                word + "'");
                }
                // Adds to the list, so a second --order continues the first; --checks behaves the
                // same way.
                options.CheckOrder.push_back(*spec);
            }
        } else if (a == "--checks") {
            for (const auto& word : splitComma(value)) {
                if (word == "s" || word == "success") {
                    options.Checks.push_back(true);
                } else if (word == "f" || word == "fail") {
                    options.Checks.push_back(false);
                } else {
                    throw std::invalid_argument("--checks takes s or f for each check; not '" +
                                                word + "'");
                }
            }
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    // Tested only after the loop, because the file may be the last argument.
    if (options.File.empty())
        throw std::invalid_argument("no script FILE given");
    return options;
}

// The number of floors is known only from the texts, so the upper bound is checked here, while
// parsing has already refused values below 1. With 5 floors, floor 6 fails with "--floor takes 1
// to 5; not 6".
void FloorWord(StoryTraceOptions& options, const MainTextMaster& texts) {
    const auto floors = static_cast<int>(texts.Floor.size());
    if (options.Floor > floors) {
        throw std::invalid_argument("--floor takes 1 to " + std::to_string(floors) + "; not " +
                                    std::to_string(options.Floor));
    }
    options.FloorName = texts.FloorName(options.Floor);
}

void TraceStory(const std::string& script, const StoryTraceOptions& options, std::ostream& out) {
    // The game trims a script before parsing; count the lines trimmed off the top so the
    // line numbers stay those of the file.
    std::string_view text = PlainText::StripBom(script);
    std::string_view trimmed = PlainText::Trim(text);
    // trimmed is a view into text, so the distance between their starts is the number of
    // characters cut off the top.
    size_t skipped = static_cast<size_t>(trimmed.data() - text.data());
    // For a text that begins "\n\n  meta", four characters are skipped, two of them line ends, so
    // the first line is number 3.
    int firstLine = 1 + static_cast<int>(std::count(text.begin(), text.begin() + skipped, '\n'));
    Story story = Story::FromText(std::string(trimmed), options.PlayerName, options.TargetName,
                                  options.CheckOrder, options.File, firstLine, options.PlayerID,
                                  options.TargetID, options.FloorName);

    out << "Title: " << orNone(story.Title(), "(none)") << "\n";
    out << "Background: " << orNone(story.Background(), "(none)") << "\n";
    out << "Music: " << orNone(story.Music(), "(silent)") << "\n";
    out << "Curtain: " << (story.Curtain() ? "true" : "false") << "\n";
    out << "Actor:";
    if (story.Actor().empty())
        out << " (none)";
    for (int id : story.Actor())
        out << " " << id;
    out << "\n";

    const StoryLine& first = *story.Lines()[0];
    out << story.ScriptLine(0) << ": " << describe(first)
        << (first.As<StoryTextLine>() ? " (shown at start)" : " (first line: never played)")
        << "\n";
    size_t answered = 0;
    int played = 0;
    while (const StoryLine* line = story.Step()) {
        out << story.ScriptLine(static_cast<size_t>(story.Cursor())) << ": " << describe(*line);
        if (line->Type() == StoryLineType::check) {
            // The size is tested before the index, so checks beyond the list fail: with the one
            // answer "s", the second check is a failure.
            bool success = answered < options.Checks.size() && options.Checks[answered];
            ++answered;
            story.CheckDone(success);
            out << " -> " << (success ? "success" : "fail");
        }
        out << "\n";
        if (++played >= options.MaxLines) {
            out << "stopped after " << played << " lines (a retry that never succeeds?)\n";
            break;
        }
    }
    // Written after an early stop as well, and then shows the state at that point.
    out << "DeadMessage: " << quoted(story.DeadMessage()) << "\n";
    out << "CheckResult: " << Name(story.CheckResult()) << "\n";
}

}  // namespace hd
