/*
 * Checks the game's texts for one language and adds each problem found to a ContentReport.
 * CheckTexts first has checkRecords compare the arrays of the four main records with the counts in
 * Level, then looks at the heroes with their profiles and skills, the candies and the relics.
 * Records are looked at in two ways: loaded through TextManager for counts and empty entries, and
 * as raw JSON through ResourceReader, where checkStrings walks the tree and hands every string to
 * PunctuationFault. The checks share no state but the report.
 */
#include "content/TextCheck.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "content/LoadAttempt.h"
#include "story/PlainText.h"

namespace hd {
namespace {

std::string count(size_t n) {
    return std::to_string(n);
}

// A per-ID (or per-level) array must hold exactly one entry per ID: fewer leaves an ID
// without text, more means the array and the master have drifted apart.
void expectPerId(ContentReport& report, const std::string& file, const std::string& field,
                 size_t size, size_t wanted, const char* per) {
    if (size != wanted)
        report.Add(file, field + " needs one entry per " + per + " (" + count(wanted) + "), has " +
                             count(size));
}

// Popups show these as pages and the hall draws a line from them: none may be empty.
void expectLines(
    ContentReport& report, const std::string& file,
    std::initializer_list<std::pair<const char*, const std::vector<std::string>*>> lists) {
    // The lists come as pointers into a record the caller has loaded, so that record must outlive
    // the call. The name beside each pointer serves only the message.
    for (const auto& [field, list] : lists) {
        if (list->empty())
            report.Add(file, std::string(field) + " has no lines");
    }
}

constexpr std::string_view wideSpace = "　";
// Every mark must have the same length in bytes, because PunctuationFault steps over a run by
// marks[0].size(). In UTF-8 both take 3 bytes.
constexpr std::array<std::string_view, 2> marks = {"！", "？"};
// What may follow a mark with no space: the end of a line or a closing bracket (a thought
// is shown wrapped in ASCII parentheses).
constexpr std::array<std::string_view, 8> closers = {"\n", "」", "』", "）", "】", "〉", "》", ")"};

template <size_t N>
bool startsWithAny(std::string_view text, const std::array<std::string_view, N>& list) {
    for (std::string_view s : list) {
        if (text.starts_with(s))
            return true;
    }
    return false;
}

// A few characters of text around [from, to), cut on character boundaries.
std::string quote(std::string_view text, size_t from, size_t to) {
    // A UTF-8 continuation byte has the form 10xxxxxx, so masking it with 0xC0 gives 0x80; any
    // other byte starts a character.
    auto isLead = [&](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80; };
    // Goes back over at most 4 characters, counting one only when its lead byte is reached. With
    // 3-byte characters and from at 15, the bytes 12, 9, 6 and 3 are lead bytes, so the quote
    // starts at 3.
    for (int chars = 0; from > 0 && chars < 4;) {
        --from;
        if (isLead(from))
            ++chars;
    }
    // Goes forward over at most 3 characters. Since to already stands on a lead byte, it must step
    // once before looking for the next one; the size test comes first because isLead reads
    // text[i].
    for (int chars = 0; to < text.size() && chars < 3; ++chars) {
        do
            ++to;
        while (to < text.size() && !isLead(to));
    }
    return "\"" + std::string(text.substr(from, to - from)) + "\"";
}

// Every string of a record file, named by its field path ("Spec.Luck.Flavor[2]").
void checkStrings(const nlohmann::json& node, const std::string& field, const std::string& file,
                  ContentReport& report) {
    // Numbers, booleans and null match no branch and are passed over, and the keys of an object
    // are not checked themselves.
    if (node.is_string()) {
        const std::string fault = PunctuationFault(node.get_ref<const std::string&>());
        if (!fault.empty())
            report.Add(file, "field " + field + ": " + fault);
    } else if (node.is_object()) {
        // The root has an empty path, so its keys get no leading dot: "Spec", then "Spec.Luck",
        // then "Spec.Luck.Flavor", to which the array branch adds "[2]".
        for (const auto& [key, value] : node.items())
            checkStrings(value, field.empty() ? key : field + "." + key, file, report);
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i)
            checkStrings(node[i], field + "[" + count(i) + "]", file, report);
    }
}

// The spacing of a record file as written; a file that does not load is the loaders' to
// report.
void checkSpacing(const ResourceReader& reader, const std::string& path, ContentReport& report) {
    if (!reader.Exists(path, ".json"))
        return;
    // With the last argument false, malformed JSON gives a discarded value instead of an
    // exception, which the test below then skips.
    const nlohmann::json root =
        nlohmann::json::parse(PlainText::StripBom(reader.Read(path, ".json")), nullptr, false);
    if (!root.is_discarded())
        checkStrings(root, "", path + ".json", report);
}

void checkRecords(const Level& level, const TextManager& texts, ContentReport& report) {
    const std::string dir = "Text/" + texts.lang() + "/";

    const std::string mainFile = dir + "Main.json";
    LoadAttempt(report, mainFile, [&] {
        const MainTextMaster main = texts.Main();
        // There is one more level than ExpTable has entries: a table of 4 asks for 5 flavour lines
        // per spec.
        const size_t levels = level.MasterDefault.ExpTable.size() + 1;
        for (SpecType spec : AllSpecs) {
            expectPerId(report, mainFile, "Spec." + std::string(Name(spec)) + ".Flavor",
                        main.Spec[spec].Flavor.size(), levels, "spec level");
        }
        expectPerId(report, mainFile, "Floor", main.Floor.size(), level.Deck.FloorTurn.size(),
                    "floor");
    });

    const std::string tavernFile = dir + "Tavern.json";
    LoadAttempt(report, tavernFile, [&] {
        const TavernTextMaster t = texts.Tavern();
        expectPerId(report, tavernFile, "HeroTweet", t.HeroTweet.size(),
                    static_cast<size_t>(level.Hero.Num), "hero");
        // Runs over the entries present, not over Hero.Num, so an array already reported as too
        // short is not read past its end.
        for (size_t h = 0; h < t.HeroTweet.size(); ++h) {
            if (t.HeroTweet[h].Tweet.empty())
                report.Add(tavernFile, "HeroTweet[" + count(h) + "].Tweet has no lines");
        }
        expectLines(report, tavernFile,
                    {{"LibMessage", &t.LibMessage},
                     {"LibMessageSecond", &t.LibMessageSecond},
                     {"LibMessageThird", &t.LibMessageThird},
                     {"LibMessageFinal", &t.LibMessageFinal},
                     {"LibMessageReview", &t.LibMessageReview},
                     {"SisterRestMessage", &t.SisterRestMessage},
                     {"SisterConfirmMessage", &t.SisterConfirmMessage},
                     {"SisterSuccessMessage", &t.SisterSuccessMessage},
                     {"SisterFailMessage", &t.SisterFailMessage},
                     {"LotteryMessage", &t.LotteryMessage}});
    });

    const std::string backyardFile = dir + "Backyard.json";
    LoadAttempt(report, backyardFile, [&] {
        const BackyardTextMaster b = texts.Backyard();
        expectLines(report, backyardFile,
                    {{"Sister", &b.Sister},
                     {"Lib", &b.Lib},
                     {"LibSecond", &b.LibSecond},
                     {"Lib100", &b.Lib100},
                     {"Miko", &b.Miko}});
    });

    const std::string resultFile = dir + "Result.json";
    LoadAttempt(report, resultFile, [&] {
        expectPerId(report, resultFile, "Mission", texts.Result().Mission.size(),
                    static_cast<size_t>(level.Mission.Num), "mission");
    });
}

// An item record loads and has a name to show.
void checkItem(ContentReport& report, const std::string& path, const auto& load) {
    const std::string file = path + ".json";
    // The record is loaded inside the callable, so a failure to load arises under LoadAttempt and
    // not in the loop over the items.
    LoadAttempt(report, file, [&] {
        if (load().Name.empty())
            report.Add(file, "Name is empty");
    });
}

}  // namespace

std::string PunctuationFault(std::string_view text) {
    // Going on byte by byte cannot find a mark in the middle of another character, since the first
    // byte of a mark is a UTF-8 lead byte.
    for (size_t i = 0; i < text.size();) {
        if (!startsWithAny(text.substr(i), marks)) {
            ++i;
            continue;
        }
        const size_t from = i;
        // A run such as ！？ counts as one mark, so the spacing rule applies only after its last
        // character.
        while (startsWithAny(text.substr(i), marks))
            i += marks[0].size();
        std::string_view rest = text.substr(i);
        const bool spaced = rest.starts_with(wideSpace);
        if (spaced)
            rest.remove_prefix(wideSpace.size());
        // Looks at what follows the optional space. '\r' counts as the end of a line too, so text
        // with CRLF line ends is judged like text with LF.
        const bool ends =
            rest.empty() || rest[0] == '\n' || rest[0] == '\r' || startsWithAny(rest, closers);
        // Only two of the four cases are faults. "a！b" has neither a space nor an end after the
        // mark and is reported below; "a！" followed by a full-width space and 」 is reported here.
        // The first fault ends the search, so a text gives at most one message.
        if (spaced && ends)
            return quote(text, from, i) +
                   ": no space after ！ or ？ at the end of a line or before a closing bracket";
        if (!spaced && !ends)
            return quote(text, from, i) + ": a full-width space after ！ or ？ inside a line";
    }
    return "";
}

void CheckTexts(const Level& level, const TextManager& texts, const ResourceReader& reader,
                ContentReport& report) {
    checkRecords(level, texts, report);
    const std::string dir = "Text/" + texts.lang() + "/";
    // These paths have no extension, because checkSpacing passes ".json" to the reader separately
    // and adds it for the report.
    for (const char* record : {"Main", "Tavern", "Result", "Backyard"})
        checkSpacing(reader, dir + record, report);
    // The load callables capture the loop variables by reference, so they must be run before item
    // returns.
    auto item = [&](const std::string& path, const auto& load) {
        checkItem(report, path, load);
        checkSpacing(reader, path, report);
    };
    for (int h = 0; h < level.Hero.Num; ++h) {
        item(texts.HeroPath(h), [&] { return texts.Hero(h); });
        const std::string profile = dir + "Hero/Profile/" + std::to_string(h) + ".txt";
        LoadAttempt(report, profile, [&] {
            const std::string text = texts.HeroProf(h);
            if (text.empty())
                report.Add(profile, "the profile is empty");
            // A profile is plain text and not JSON, so the whole of it goes to PunctuationFault at
            // once, line breaks included.
            const std::string fault = PunctuationFault(text);
            if (!fault.empty())
                report.Add(profile, fault);
        });
        for (int k = 0; k < SkillsPerHero; ++k)
            item(texts.SkillPath(h, k), [&] { return texts.Skill(h, k); });
    }
    for (int c = 0; c < level.Candy.Num; ++c)
        item(dir + "Candy/" + std::to_string(c), [&] { return texts.Candy(c); });
    for (int r = 0; r < level.Relic.Num; ++r)
        item(dir + "Relic/" + std::to_string(r), [&] { return texts.Relic(r); });
}

}  // namespace hd
