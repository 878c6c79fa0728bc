/*
 * Checks that the two fill functions replace the placeholders they have a value for and leave
 * other braces as written.
 */
#include "story/TextFormat.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

TEST(TextFormatTest, FillsPositionalPlaceholdersAndLeavesTheRestAsWritten) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // The index is read as a number, so {00} is {0}. Doubled braces are no escape: {{0}} fills the
    // inner part and keeps the outer pair.
    for (Case c : {
             Case{"{0}の判定", "たいりょくの判定"},
             Case{"{0}は{1}を手に入れた", "たいりょくはリンゴを手に入れた"},
             Case{"{1}と{0}と{1}", "リンゴとたいりょくとリンゴ"},
             Case{"{2}が足りない", "{2}が足りない"},
             Case{"{00}", "たいりょく"},
             Case{"{name} {x {} }{ {0", "{name} {x {} }{ {0"},
             Case{"{{0}}", "{たいりょく}"},
             Case{"", ""},
         }) {
        EXPECT_EQ(Format(c.pattern, {"たいりょく", "リンゴ"}), c.expected) << c.pattern;
    }
    EXPECT_EQ(Format("{0}日目", std::vector<std::string>{std::to_string(42)}), "42日目");
    EXPECT_EQ(Format("{0}{1}", {}), "{0}{1}");
    // An index too large for a 64-bit integer is left as written instead of throwing.
    EXPECT_EQ(Format("{99999999999999999999}", {"x"}), "{99999999999999999999}");
}

TEST(TextFormatTest, FillsNamedPlaceholders) {
    EXPECT_EQ(FormatNamed("{hero}は{rate}%", {{"hero", "ミコ"}, {"rate", "30"}}), "ミコは30%");
    EXPECT_EQ(FormatNamed("{hero}と{guest}", {{"hero", "ミコ"}}), "ミコと{guest}");
    EXPECT_EQ(FormatNamed("{0}", {{"hero", "ミコ"}}), "{0}");
}

}  // namespace
}  // namespace hd
