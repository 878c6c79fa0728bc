#include "content/StoryCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "content/LoadAttempt.h"
#include "content/ReachableStories.h"
#include "content/StoryWalk.h"
#include "content/TextCheck.h"

namespace hd {
namespace {

using Order = std::vector<SpecType>;

std::vector<Order> allOrders() {
    std::vector<Order> orders;
    Order o(std::begin(AllSpecs), std::end(AllSpecs));
    do {
        orders.push_back(o);
    } while (std::next_permutation(o.begin(), o.end()));
    return orders;
}

std::string orderText(const Order& order) {
    std::string s;
    for (SpecType spec : order)
        s += (s.empty() ? "" : ",") + std::string(Name(spec));
    return s.empty() ? "none" : s;
}

// Pictures and music are looked up once, however many scripts name them.
class ResourceNames {
public:
    explicit ResourceNames(const ResourceReader& reader) : reader(reader) {}
    bool Background(const std::string& name) {
        return known(backgrounds, name, [&] { return reader.Exists("Bg/" + name, ".png"); });
    }
    bool Music(const std::string& name) {
        return known(music, name, [&] {
            return reader.Exists("Music/" + name, ".ogg") || reader.Exists("Music/" + name, ".wav");
        });
    }

private:
    template <typename F>
    bool known(std::map<std::string, bool>& cache, const std::string& name, F exists) {
        auto it = cache.find(name);
        if (it == cache.end())
            it = cache.emplace(name, exists()).first;
        return it->second;
    }
    const ResourceReader& reader;
    std::map<std::string, bool> backgrounds;
    std::map<std::string, bool> music;
};

class StoryChecker {
public:
    StoryChecker(const Level& level, const TextManager& texts, const ResourceReader& reader,
                 ContentReport& report)
        : texts(texts), resources(reader), report(report), orders(allOrders()) {
        for (int32_t h = 0; h < level.Hero.Num; ++h) {
            try {
                names.push_back(texts.Hero(h).Name);
            } catch (const std::exception&) {
                names.push_back("");  // reported by the text check
            }
        }
        try {
            floorTexts = texts.Main();
        } catch (const std::exception&) {
            // reported by the text check; "{floor}" then reads as played on no floor
        }
    }

    void Check(const ReachableStory& s) {
        const std::string file = texts.StoryPath(s.ID) + ".txt";
        // The script as the run context reads it, with the file line of its first line.
        TextManager::Script script;
        if (!LoadAttempt(report, file, [&] { script = texts.StoryScript(s.ID); }))
            return;
        ++report.Stories;
        const std::string player = name(s.Player), target = name(s.Target);
        // Parsed with the word of every floor it can be played on (none outside a run).
        // Only the texts differ between floors: the lines and their flow are the same,
        // so the last floor's parse is walked for them all.
        std::vector<std::string> floorWords;
        for (int32_t floor : s.Floors)
            floorWords.push_back(floorTexts.FloorName(floor));
        if (floorWords.empty())
            floorWords.emplace_back();
        std::optional<Story> parsed;
        for (const std::string& floorWord : floorWords) {
            if (!LoadAttempt(report, file, [&] {
                    parsed.emplace(Story::FromText(script.Text, player, target, {}, s.ID,
                                                   script.FirstLine, s.Player, s.Target,
                                                   floorWord));
                }))
                return;
        }
        checkLines(*parsed, s, file);

        // Each distinct fault once, with the first order and checks that show it.
        std::set<std::string> seen;
        auto add = [&](const std::string& problem, const std::string& where) {
            if (seen.insert(problem).second)
                report.Add(file, problem + " (" + where + ")");
        };
        const std::vector<Order> none{Order{}};
        for (const Order& order : s.DrawsCheckOrder() ? orders : none) {
            const Story story = parsed->WithCheckOrder(order);
            for (int failures = 0; failures <= StoryWalkFailures; ++failures) {
                const std::string where =
                    "check order " + orderText(order) + ", checks " + CheckPattern(failures);
                ++report.Walks;
                StoryWalkResult walk;
                try {
                    walk = WalkStory(story, failures, StoryWalkSteps);
                } catch (const StoryError& e) {
                    add((e.Line > 0 ? "line " + std::to_string(e.Line) + ": " : "") + e.Reason,
                        where);
                    break;
                }
                if (!walk.Ended) {
                    add("does not end within " + std::to_string(StoryWalkSteps) + " steps", where);
                    break;
                }
                if (s.Type == ReachableStory::Kind::lastBoss && !walk.Goal &&
                    (walk.Checks == 0 || walk.LastCheckSuccess)) {
                    add("the last floor's boss ends without reaching a goal line", where);
                }
                // More failures than checks met play out the same way.
                if (walk.Checks <= failures)
                    break;
            }
        }
    }

private:
    std::string name(int32_t hero) const {
        return hero >= 0 && static_cast<size_t>(hero) < names.size()
                   ? names[static_cast<size_t>(hero)]
                   : "";
    }

    // The words a line puts before the player: its text, or its result screen's message.
    static std::string shownText(const Story::Line& line) {
        if (const auto* t = line.As<Story::TextLine>())
            return t->Text();
        if (const auto* d = line.As<Story::IfDeadLine>())
            return d->Message();
        if (const auto* g = line.As<Story::GoalLine>())
            return g->Message();
        return "";
    }

    // What the lines say whatever the play: goal lines, the first line, resources, spacing.
    void checkLines(const Story& story, const ReachableStory& s, const std::string& file) {
        const auto& lines = story.Lines();
        if (!lines.empty() && lines[0]->As<Story::TextLine>() == nullptr) {
            report.Add(file, "line " + std::to_string(story.ScriptLine(0)) +
                                 ": the first line is a " + std::string(Name(lines[0]->Type())) +
                                 " line, which is never played (start with a text line)");
        }
        if (story.Background() && !resources.Background(*story.Background()))
            report.Add(file, "background \"" + *story.Background() + "\" is not in Bg/ (.png)");
        if (story.Music() && !resources.Music(*story.Music()))
            report.Add(file, "music \"" + *story.Music() + "\" is not in Music/ (.ogg or .wav)");
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string at = "line " + std::to_string(story.ScriptLine(i)) + ": ";
            if (const auto* m = lines[i]->As<Story::MusicLine>()) {
                if (m->Name() != "off" && !resources.Music(m->Name()))
                    report.Add(file,
                               at + "music \"" + m->Name() + "\" is not in Music/ (.ogg or .wav)");
            }
            if (const auto* b = lines[i]->As<Story::BgLine>()) {
                if (!resources.Background(b->Name()))
                    report.Add(file, at + "background \"" + b->Name() + "\" is not in Bg/ (.png)");
            }
            if (const std::string fault = PunctuationFault(shownText(*lines[i])); !fault.empty())
                report.Add(file, at + fault);
            // The goal ends the run; only the last floor's boss may reach it.
            if (lines[i]->Type() == Story::LineType::goal &&
                s.Type != ReachableStory::Kind::lastBoss)
                report.Add(file, at + "a goal line outside the last floor's boss");
        }
    }

    const TextManager& texts;
    ResourceNames resources;
    ContentReport& report;
    std::vector<Order> orders;
    std::vector<std::string> names;
    MainTextMaster floorTexts;
};

}  // namespace

void CheckStories(const Level& level, const TextManager& texts, const ResourceReader& reader,
                  ContentReport& report) {
    StoryChecker checker(level, texts, reader, report);
    for (const ReachableStory& s : ReachableStories(level))
        checker.Check(s);
}

}  // namespace hd
