// The script parser: one instruction, character line or narration line per script line.
#include <algorithm>
#include <charconv>
#include <utility>

#include "story/PlainText.h"
#include "story/Story.h"

namespace hd {
namespace {

// Splits at spaces only, so a tab between two words stays inside one token. Runs of spaces give
// empty pieces, which are dropped: "2   n hi" becomes "2", "n", "hi". A blank line gives no
// tokens, which parseLine relies on to skip it.
std::vector<std::string> tokenise(const std::string& line) {
    std::vector<std::string> tokens;
    std::string_view rest = PlainText::Trim(line);
    while (!rest.empty()) {
        size_t space = rest.find(' ');
        std::string_view token = rest.substr(0, space);
        if (!token.empty())
            tokens.emplace_back(token);
        if (space == std::string_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
    return tokens;
}

// A decimal integer with an optional sign that fits an int.
std::optional<int> parseInt(std::string_view token) {
    // The digits are checked on a second view, because token must keep its minus sign for
    // from_chars. A second sign fails the digit loop, so "--5" is no number.
    std::string_view digits = token;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-'))
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    // from_chars reads a minus sign but refuses a plus, so "+7" is handed on as "7".
    if (token[0] == '+')
        token.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // Digits too large for an int end here: "2147483648" gives nothing rather than a wrapped
    // value.
    if (ec != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return value;
}

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again and the loop ends. from must not be empty, as an empty string is found at every position.
void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The hero of a character line's first word: a hero ID, or "{player}" / "{target}" for
// the hero playing that part in this run. Nothing for any other word (narration).
template <typename Error>
std::optional<int> speaker(const std::string& word, int playerID, int targetID, Error error) {
    for (auto [part, id] : {std::pair{"{player}", playerID}, std::pair{"{target}", targetID}}) {
        if (word != part)
            continue;
        // A negative ID means that nobody plays the part. error has to throw, or the negative ID
        // would be returned as a speaker.
        if (id < 0)
            error(std::string(part) + " speaks, but no hero plays that part in this story");
        return id;
    }
    return parseInt(word);
}

}  // namespace

std::string Story::convert(const std::string& text, const std::string& playerName,
                           const std::string& targetName, const std::string& floorName) {
    std::string out = text;
    replaceAll(out, "{player}", playerName);
    replaceAll(out, "{target}", targetName);
    replaceAll(out, "{floor}", floorName);
    return out;
}

// firstLineNumber is the number in the file of text's first line. It differs from 1 when the
// caller has trimmed lines off the top.
Story Story::FromText(const std::string& text, const std::string& playerName,
                      const std::string& targetName, const std::vector<SpecType>& checkOrder,
                      std::string storyID, int firstLineNumber, int playerID, int targetID,
                      const std::string& floorName) {
    return Story(PlainText::SplitLines(text), playerName, targetName, checkOrder,
                 std::move(storyID), firstLineNumber, playerID, targetID, floorName);
}

namespace {
// What a story shows before any text line is reached, its death message until an ifDead
// line sets one, and its background when no meta names one.
const StoryTextLine noText;
// deadMessage and background are pointers, so their fallback needs an object that outlives every
// Story.
const std::string noMessage;
}  // namespace

// Parses into a local Script and hands it to the member only once every line has passed, so a
// StoryError leaves no half-built story behind.
Story::Story(const std::vector<std::string>& data, const std::string& playerName,
             const std::string& targetName, const std::vector<SpecType>& checkOrder,
             std::string storyID, int firstLineNumber, int playerID, int targetID,
             const std::string& floorName)
    : checkOrder(checkOrder) {
    auto parsed = std::make_shared<Script>();
    parsed->StoryID = std::move(storyID);
    const Cast cast{playerName, targetName, floorName, playerID, targetID};
    bool inBlock = false;
    for (size_t i = 0; i < data.size(); ++i) {
        // A byte-order mark can only stand at the very start, so only the first line is stripped
        // of it.
        std::string raw = i == 0 ? std::string(PlainText::StripBom(data[0])) : data[i];
        // Scripts saved with CRLF line ends read the same as with LF.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        parseLine(*parsed, raw, firstLineNumber + static_cast<int>(i), inBlock, cast);
    }
    if (parsed->Lines.empty())
        throw StoryError(parsed->StoryID, 0, "the script has no line to play");
    script = std::move(parsed);
    restart();
}

void Story::restart() {
    cursor = 0;
    checkResult = CheckResultType::yet;
    orderAt = 0;
    deadMessage = &noMessage;
    // Points into the script itself, so it holds only as long as the script does.
    background = script->Background ? &*script->Background : &noMessage;
    const auto* first = lineAt(0).As<TextLine>();
    text = first ? first : &noText;
}

// The copy uses the same parsed script and begins at the top, while this story keeps its own place
// and order.
Story Story::WithCheckOrder(std::vector<SpecType> order) const {
    Story fresh = *this;
    fresh.checkOrder = std::move(order);
    fresh.restart();
    return fresh;
}

// The two lists must grow together, since one index finds both a line and its number in the file.
void Story::append(Script& s, std::unique_ptr<Line> line, int number) {
    s.Lines.push_back(std::move(line));
    s.LineNumbers.push_back(number);
}

// Turns one raw line into at most one Line. The order of the tests decides its meaning: comments
// first, then a speaker, then an instruction word, and whatever is left is narration.
void Story::parseLine(Script& s, const std::string& raw, int number, bool& inBlock,
                      const Cast& cast) {
    // Always throws, so code after a failed check is not reached and may index t freely.
    auto error = [&](const std::string& reason) { throw StoryError(s.StoryID, number, reason); };
    // Used for spoken, narrated, ifDead and goal texts; names of music and backgrounds are taken
    // as written. Without a floor name "{floor}" is an error, as it would otherwise vanish from
    // the sentence.
    auto fill = [&](const std::string& text) {
        if (cast.FloorName.empty() && text.find("{floor}") != std::string::npos)
            error("{floor} is written, but this story is played on no floor");
        return convert(text, cast.PlayerName, cast.TargetName, cast.FloorName);
    };
    std::vector<std::string> t = tokenise(raw);
    if (t.empty() || t[0].starts_with("//"))
        return;
    if (t[0] == "/*") {
        inBlock = true;
        return;
    }
    if (t[0] == "*/") {
        inBlock = false;
        return;
    }
    if (inBlock)
        return;

    // Tested before the instruction words, so a line that starts with a number is never narration:
    // "3 cheers" fails for want of a text.
    if (auto heroID = speaker(t[0], cast.PlayerID, cast.TargetID, error)) {
        if (t.size() < 3)
            error("a character line needs a hero ID, a balloon and a text");
        const std::string& balloon = t[1];
        // The text is a single token, so "2 ( hmm" says "(hmm)", and a further word would be taken
        // as the fourth field, not as more text.
        std::string said = balloon == "(" ? "(" + t[2] + ")" : t[2];
        append(s,
               std::make_unique<TextLine>(fill(said), *heroID, balloon, t.size() > 3 ? t[3] : ""),
               number);
        // Each speaker is listed once, in order of first appearance.
        if (std::find(s.Actor.begin(), s.Actor.end(), *heroID) == s.Actor.end())
            s.Actor.push_back(*heroID);
        return;
    }

    auto type = ParseStoryLineType(t[0]);
    if (!type) {
        // Takes raw rather than the tokens, which keeps the spacing between words. Hero -1 with
        // empty balloon and emoticon marks narration, and describe in the trace tests for just
        // that.
        append(s, std::make_unique<TextLine>(fill(raw), -1, "", ""), number);
        return;
    }
    auto needSecond = [&](const char* what) {
        if (t.size() < 2)
            error(t[0] + " needs " + what);
    };
    switch (*type) {
        case LineType::meta:
            if (t.size() < 4)
                error("meta needs a title, a background and a music (or silent)");
            s.Title = t[1];
            // meta only sets fields of the script and adds no line. A later meta replaces all of
            // them, including Curtain, which turns false again unless "curtainOn" is repeated.
            s.Background = t[2];
            s.Music = t[3] == "silent" ? std::nullopt : std::optional<std::string>(t[3]);
            s.Curtain = t.size() > 4 && t[4] == "curtainOn";
            return;
        case LineType::music:
            needSecond("a music name (or off)");
            append(s, std::make_unique<MusicLine>(t[1]), number);
            return;
        case LineType::bg:
            needSecond("a background name");
            append(s, std::make_unique<BgLine>(t[1]), number);
            return;
        case LineType::gauge: {
            std::set<LifeType> lifes;
            std::set<SpecType> specs;
            for (size_t i = 1; i < t.size(); ++i) {
                // A word is tried as a life first and as a spec second; one that is neither is
                // passed over without an error. Repeats merge in the sets, and a bare gauge leaves
                // both empty.
                if (auto life = ParseLifeType(t[i])) {
                    lifes.insert(*life);
                } else if (auto spec = ParseSpecType(t[i])) {
                    specs.insert(*spec);
                }
            }
            append(s, std::make_unique<GaugeLine>(std::move(lifes), std::move(specs)), number);
            return;
        }
        case LineType::check: {
            needSecond("a spec (visual, body, intel or luck)");
            auto spec = ParseSpecType(t[1]);
            if (!spec)
                error("check needs a spec (visual, body, intel or luck), not '" + t[1] + "'");
            append(s, std::make_unique<CheckLine>(*spec), number);
            return;
        }
        case LineType::ifDead:
            needSecond("a message");
            append(s, std::make_unique<IfDeadLine>(fill(t[1])), number);
            return;
        case LineType::goal:
            needSecond("a message");
            append(s, std::make_unique<GoalLine>(fill(t[1])), number);
            return;
        // The remaining types carry nothing but their type, so further words on the line are
        // ignored.
        default:
            append(s, std::make_unique<TypedLine>(*type), number);
            return;
    }
}

}  // namespace hd
