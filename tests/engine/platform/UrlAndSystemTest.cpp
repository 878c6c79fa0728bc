/*
 * Checks the desktop link opener, system information and display through functions passed in place
 * of the system: a launcher, an environment lookup, and a source of window size and dpi. No
 * process is started and no real environment is read, so the outcome rests on the tables here.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/UrlOpener.h"

namespace hd {
namespace {

TEST(UrlOpenerTest, OpensOnlyWebAndStoreLinksAsOneArgument) {
    struct Case {
        std::string url;
        std::string opened;  // "" when refused
    };
    // A web link is passed on exactly as written, while a market link is rewritten to the store's
    // web address. The scheme may be in capitals, but a host is required, and a space or line
    // break gets the link refused.
    const std::vector<Case> cases = {
        {"https://x.com/search?q=%23dice&f=live", "https://x.com/search?q=%23dice&f=live"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://EXAMPLE.ORG/", "HTTPS://EXAMPLE.ORG/"},
        {"market://details?id=jp.hyakunichi.dice",
         "https://play.google.com/store/apps/details?id=jp.hyakunichi.dice"},
        {"https://a.b/it's;$(rm${IFS}x)`|&",
         "https://a.b/it's;$(rm${IFS}x)`|&"},  // no shell sees it
        {"", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"ftp://example.org", ""},
        {"mailto:a@b.c", ""},
        {"https://", ""},
        {"https:///etc", ""},
        {"-https://example.org", ""},
        {"https://a b", ""},
        {"https://a\nb", ""},
        {"market:", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<std::string>> launched;
        DesktopUrlOpener opener([&](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        bool opened = opener.Open(c.url);
        EXPECT_EQ(opened, !c.opened.empty()) << c.url;
        if (c.opened.empty()) {
            EXPECT_TRUE(launched.empty()) << c.url;
        } else {
            // Stops the test before launched[0] is read from an empty list.
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.opened}));
        }
    }
    // A good link still counts as not opened when the launcher fails.
    DesktopUrlOpener broken([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(broken.Open("https://example.org"));
}

TEST(SystemInfoTest, LanguageFollowsTheLocaleEnvironment) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        std::string language;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. The encoding or @ part is cut and the
    // underscore becomes a hyphen. The first entry of LANGUAGE wins over LANG, unless the locale
    // is C.
    const std::vector<Case> cases = {
        {{{"LANG", "ja_JP.UTF-8"}}, "ja-JP"},
        {{{"LANG", "C"}}, "en"},
        {{}, "en"},
        {{{"LC_MESSAGES", "fr_FR@euro"}, {"LANG", "ja_JP"}}, "fr-FR"},
        {{{"LC_ALL", "zh_CN.UTF-8"}, {"LC_MESSAGES", "ja_JP"}}, "zh-CN"},
        {{{"LANGUAGE", "zh_TW:en"}, {"LANG", "en_US.UTF-8"}}, "zh-TW"},
        {{{"LANGUAGE", "zh_TW"}, {"LANG", "C"}}, "en"},  // C locale: LANGUAGE is ignored
        {{{"LANG", "zh"}}, "zh"},
    };
    for (const Case& c : cases) {
        // Returns null for an unset variable, as getenv does. The pointers lead into c.env, which
        // outlives info.
        DesktopSystemInfo info("jp.test", [&c](const char* name) -> const char* {
            auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(info.Language(), c.language);
        EXPECT_EQ(info.ApplicationId(), "jp.test");
    }
}

TEST(DisplayTest, DensityFromScaleOrDpiAndSafeAreaFromInsets) {
    auto phone = [](std::optional<float> dpi) {
        return DesktopDisplay::Source{[] { return PixelSize{1080, 2400}; }, [dpi] { return dpi; }};
    };
    // A given scale wins over the dpi. Otherwise the density is dpi / 160, so 320 gives 2, and an
    // unknown dpi gives 1.
    EXPECT_EQ(DesktopDisplay(phone(320), 2.75f).Density(), 2.75f);
    EXPECT_EQ(DesktopDisplay(phone(320)).Density(), 2.0f);
    EXPECT_EQ(DesktopDisplay(phone(std::nullopt)).Density(), 1.0f);

    // Without insets the whole window is safe. The insets below run left, top, right, bottom: 1080
    // - 10 - 20 = 1050 wide and 2400 - 100 - 66 = 2234 high, starting at (10, 66). In the last
    // case 900 + 900 exceeds 1080, so the width is 0, and the bottom inset of 3000 is held to
    // 2400.
    EXPECT_EQ(DesktopDisplay(phone(320)).SafeArea(), (PixelRect{0, 0, 1080, 2400}));
    // The notch on top and the bar below, measured from the bottom-left corner.
    EXPECT_EQ(DesktopDisplay(phone(320), {}, PixelInsets{10, 100, 20, 66}).SafeArea(),
              (PixelRect{10, 66, 1050, 2234}));
    // Insets wider than the window leave an empty area, never a negative one.
    EXPECT_EQ(DesktopDisplay(phone(320), {}, PixelInsets{900, 0, 900, 3000}).SafeArea(),
              (PixelRect{900, 2400, 0, 0}));
}

}  // namespace
}  // namespace hd
