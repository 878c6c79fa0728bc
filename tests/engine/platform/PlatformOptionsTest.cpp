/*
 * Checks how platform options are taken from the command line, and how long a platform bundle can
 * be reached. TakePlatformOptions removes its own options from the vector it is given, so the rest
 * stays for other parsing, and it throws std::invalid_argument on a bad value. A bundle is current
 * from its creation until it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOptions.h"

namespace hd {
namespace {

TEST(PlatformOptionsTest, TakesItsOwnOptionsAndLeavesTheRest) {
    // Covers both spellings, the value as the next argument and the value after an equals sign.
    std::vector<std::string> args = {
        "--data", "d", "--scale", "2.75", "--safe-area=0,66,0,66", "--ad-fail", "skip", "extra"};
    PlatformOptions options = TakePlatformOptions(args);
    EXPECT_EQ(args, (std::vector<std::string>{"--data", "d", "extra"}));
    EXPECT_EQ(options.Scale, 2.75f);
    EXPECT_EQ(options.SafeAreaInsets, (PixelInsets{0, 66, 0, 66}));
    EXPECT_EQ(options.AdFail, AdFailure::skip);

    std::vector<std::string> none = {"sim"};
    PlatformOptions defaults = TakePlatformOptions(none);
    EXPECT_FALSE(defaults.Scale);
    EXPECT_EQ(defaults.SafeAreaInsets, PixelInsets{});
    EXPECT_EQ(defaults.AdFail, AdFailure::none);
}

TEST(PlatformOptionsTest, BadValuesNameTheOption) {
    // A value must be read to its end: 2x is refused despite its leading number, and so is a comma
    // after four good insets.
    const std::vector<std::vector<std::string>> bad = {
        {"--scale", "abc"},       {"--scale", "-1"},
        {"--scale=2x"},           {"--scale"},
        {"--safe-area", "1,2,3"}, {"--safe-area", "1,2,3,x"},
        {"--safe-area=1,2,3,4,"}, {"--safe-area", "1,-2,3,4"},
        {"--ad-fail", "maybe"},
    };
    // Copied for each round, because the call changes the list it is given.
    for (std::vector<std::string> args : bad) {
        // Cuts --scale=2x down to --scale. Without an equals sign find returns npos and substr
        // keeps the whole argument.
        std::string option = args[0].substr(0, args[0].find('='));
        try {
            TakePlatformOptions(args);
            ADD_FAILURE() << "accepted " << args[0];
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(option), std::string::npos) << error.what();
        }
    }
}

TEST(PlatformTest, DesktopBundleIsReachableWhileItLives) {
    // Holds only if no earlier test in this process left a bundle alive.
    EXPECT_FALSE(Platform::Exists());
    EXPECT_THROW(Platform::Current(), std::logic_error);
    {
        PlatformOptions options;
        options.Scale = 2;
        options.SaveDir = std::string(HD_BINARY_DIR) + "/test-tmp/platform-bundle";
        auto platform = Platform::Desktop(options, nullptr);
        EXPECT_EQ(&Platform::Current(), platform.get());
        EXPECT_EQ(Platform::Current().Screen().Density(), 2.0f);
        EXPECT_EQ(platform->System().ApplicationId(), DesktopSystemInfo::kApplicationId);
        platform->Pump();
    }
    EXPECT_FALSE(Platform::Exists());
    EXPECT_THROW(Platform{Platform::Services{}}, std::invalid_argument);
}

}  // namespace
}  // namespace hd
