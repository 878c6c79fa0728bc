/*
 * Checks separately the steps that fit a layout to a display's safe area: pixels turned into
 * whole-unit insets, the density asked for once and kept, and insets applied to a preferred size
 * or to padding. The widgets sit on bare nodes and Apply is called directly, so no frame has to
 * run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/node/Node.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/VerticalLayout.h"
#include "ui/DensityCache.h"
#include "ui/SafeAreaInsets.h"
#include "ui/SafeAreaPadding.h"
#include "ui/SafeAreaSpace.h"

namespace hd::test {
namespace {

// Insets read left, right, top, bottom, and the safe rectangle's y counts from the bottom edge. In
// the rounded-down case 50 / 3 gives 16 on the left, 70 / 3 gives 23 at the bottom, and the 30
// pixels over at the right and the top give 10 each.
TEST(SafeAreaTest, InsetsAreWholeUnitsRoundedDown) {
    struct Case {
        const char* what;
        PixelSize screen;
        PixelRect safe;
        float scale;
        SafeAreaInsets want;
    };
    const Case cases[] = {
        {"notch and home bar", {1080, 2400}, {0, 66, 1080, 2268}, 2.75f, {0, 0, 24, 24}},
        {"whole screen", {1080, 2400}, {0, 0, 1080, 2400}, 2.75f, {0, 0, 0, 0}},
        {"rounded down", {1080, 2400}, {50, 70, 1000, 2300}, 3.0f, {16, 10, 10, 23}},
        {"landscape cut-out", {2400, 1080}, {132, 0, 2136, 1080}, 2.75f, {48, 48, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SafeAreaInsets::From(c.screen, c.safe, c.scale), c.want);
    }
}

class FakeDisplay : public Display {
public:
    // Must be set before Density() is called, as an empty std::function throws.
    std::function<float()> density;
    mutable int asked = 0;
    PixelSize ScreenSize() const override { return {1080, 2400}; }
    float Density() const override {
        // Counted before the call, so a query that throws counts too.
        ++asked;
        return density();
    }
    PixelRect SafeArea() const override { return {0, 0, 1080, 2400}; }
};

TEST(DensityCacheTest, AsksTheDisplayOnceAndKeepsTheAnswer) {
    FakeDisplay display;
    display.density = [] { return 2.75f; };
    DensityCache cache;
    EXPECT_EQ(cache.Get(nullptr), 1);  // no display yet: nothing is cached
    EXPECT_FALSE(cache.Queried());
    EXPECT_EQ(cache.Get(&display), 2.75f);
    display.density = [] { return 4.0f; };
    EXPECT_EQ(cache.Get(&display), 2.75f);
    EXPECT_EQ(display.asked, 1);
}

TEST(DensityCacheTest, AFailedQueryGivesOneNowAndEveryLaterTime) {
    // NaN needs its own case: it compares false with any number, so a check for zero or less alone
    // would let it through.
    const std::function<float()> failures[] = {
        []() -> float { throw std::runtime_error("no activity"); },
        [] { return 0.0f; },
        [] { return -2.0f; },
        [] { return std::numeric_limits<float>::quiet_NaN(); },
    };
    for (const auto& fail : failures) {
        FakeDisplay display;
        display.density = fail;
        DensityCache cache;
        EXPECT_EQ(cache.Get(&display), 1);
        // A display that recovers is not asked again: the fallback of 1 is kept like a real
        // answer.
        display.density = [] { return 3.0f; };
        EXPECT_EQ(cache.Get(&display), 1);
        EXPECT_EQ(display.asked, 1);
    }
}

// A chosen inset plus its Diff replaces the preferred size: left gives 10 + 3 = 13 and top 20 + 24
// = 44, whereas none leaves 40 and 50 alone.
TEST(SafeAreaSpaceTest, GrowsThePreferredSizeByTheChosenInsets) {
    const SafeAreaInsets insets{3, 5, 24, 16};
    struct Case {
        SafeAreaSpace::WidthType width;
        SafeAreaSpace::HeightType height;
        float wantWidth, wantHeight;
    };
    const Case cases[] = {
        {SafeAreaSpace::WidthType::none, SafeAreaSpace::HeightType::none, 40, 50},
        {SafeAreaSpace::WidthType::left, SafeAreaSpace::HeightType::top, 13, 44},
        {SafeAreaSpace::WidthType::right, SafeAreaSpace::HeightType::bottom, 15, 36},
    };
    for (const Case& c : cases) {
        Node node;
        auto& element = node.AddComponent<LayoutElement>();
        element.PreferredWidth = 40;
        element.PreferredHeight = 50;
        auto& space = node.AddComponent<SafeAreaSpace>();
        space.WidthSpace = c.width;
        space.HeightSpace = c.height;
        space.WidthDiff = 10;
        space.HeightDiff = 20;
        space.Apply(insets);
        EXPECT_EQ(element.PreferredWidth, c.wantWidth);
        EXPECT_EQ(element.PreferredHeight, c.wantHeight);
    }
}

// Chosen sides are overwritten, not added to: left becomes 7 rather than 1 + 7, while right and
// bottom keep 2 and 4.
TEST(SafeAreaPaddingTest, SetsOnlyTheChosenSides) {
    Node node;
    auto& group = node.AddComponent<VerticalLayout>();
    group.Padding = {1, 2, 3, 4};
    auto& padding = node.AddComponent<SafeAreaPadding>();
    padding.Top = true;
    padding.Left = true;
    padding.Apply({7, 8, 24, 16});
    EXPECT_EQ(group.Padding.Left, 7);
    EXPECT_EQ(group.Padding.Right, 2);
    EXPECT_EQ(group.Padding.Top, 24);
    EXPECT_EQ(group.Padding.Bottom, 4);
}

}  // namespace
}  // namespace hd::test
