/*
 * Moves a list by simulated drags, raw pointer events and code, and checks where it comes to rest
 * and what is reported. The content's AnchoredPosition.y is the scroll offset: 0 shows the top and
 * 1000 - 300 = 700 the bottom, where the normalized y is 0. Inertia is on unless a test turns it
 * off, so tests that drag repeatedly call StopMovement in between to keep one drag's speed out of
 * the next.
 */
#include "engine/widget/ScrollView.h"

#include "Fixture.h"
#include "engine/input/Input.h"

namespace hd::test {
namespace {

// A 200 x 300 viewport at the centre of the scene over a 200 x 1000 list anchored at its top.
class Scrolling : public EngineTest {
protected:
    Scrolling() {
        Node& view = box(scene(), "View", {180, 320}, {200, 300});
        scroll = &view.AddComponent<ScrollView>();
        content = &view.Add("Content");
        content->Place({0, 1}, {0, 0}, {200, 1000});
        // With anchor and pivot both at the top-left corner, the offset is 0 at the top and grows
        // as the list moves up.
        content->Pivot = {0, 1};
        content->AddComponent<Image>(Color::White());
        scroll->Content = content;
        scroll->OnValueChanged.Add([this](Vec2 p) { heard.push_back(p); });
        driver.Frame();
        // Drops whatever the first frame reported, so that tests count only their own changes.
        heard.clear();
    }
    ScrollView* scroll;
    Node* content;
    std::vector<Vec2> heard;
};

TEST_F(Scrolling, DragMovesTheContentAndIsClampedAtTheEnds) {
    driver.Drag({180, 320}, {180, 420});  // finger up: the list moves up
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 100);
    scroll->StopMovement();
    driver.Drag({180, 200}, {180, 420}, 6, 0.1);  // 220 down... but the top is at 0
    scroll->StopMovement();
    driver.Drag({180, 420}, {180, 100}, 6, 0.1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 0) << "never past the top";
    scroll->StopMovement();
    // Five drags of 260 would add up to 1300, well over the 700 there is, so only the clamp can
    // end them at 700.
    for (int i = 0; i < 5; ++i) {
        driver.Drag({180, 200}, {180, 460});
        scroll->StopMovement();
    }
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 700) << "the bottom is 1000 - 300";
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-5);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0, 1e-5);
}

TEST_F(Scrolling, SeveralMovesInOneFrameStillStopAtTheEnd) {
    content->AnchoredPosition.y = 650;
    driver.Frame();
    Input& in = driver.GetApp().GetInput();
    float u = driver.GetApp().Unit();
    // Input takes pixels with y pointing down, while the tests think in stage units with y up on a
    // stage 640 high: y = 200 becomes 440 units from the top.
    auto at = [&](float y) { return Vec2{180 * u, (640 - y) * u}; };
    in.PointerDown(at(200));
    for (float y : {230.0f, 260.0f, 290.0f, 320.0f})
        in.PointerMove(at(y));
    // The finger rose 120 from an offset of 650, which would make 770. No frame has run since the
    // press, so the clamp must happen in the move itself.
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 700) << "before any layout";
    in.PointerUp(at(320));
}

TEST_F(Scrolling, InertiaCoastsSlowsAndStops) {
    driver.Drag({180, 200}, {180, 300}, 5, 5 * Headless::Step);
    float released = content->AnchoredPosition.y;
    EXPECT_GT(scroll->Velocity().y, 100);
    driver.Advance(0.5);
    float coasted = content->AnchoredPosition.y;
    EXPECT_GT(coasted, released);
    driver.Advance(5);
    EXPECT_EQ(scroll->Velocity().y, 0);
    // Once at rest the view must stop asking for frames, or the loop could never sleep without a
    // limit.
    EXPECT_FALSE(scroll->NeedsFrame());
    float rest = content->AnchoredPosition.y;
    driver.Advance(1);
    EXPECT_EQ(content->AnchoredPosition.y, rest);
    EXPECT_EQ(driver.GetApp().SleepFor(), std::numeric_limits<double>::infinity());
}

TEST_F(Scrolling, WithoutInertiaTheListStopsOnReleaseAndTheLoopSleeps) {
    scroll->Inertia = false;
    driver.Drag({180, 200}, {180, 300}, 5, 5 * Headless::Step);
    float released = content->AnchoredPosition.y;
    driver.Advance(0.5);
    EXPECT_EQ(content->AnchoredPosition.y, released);
    EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0}));
    EXPECT_FALSE(scroll->NeedsFrame());
    EXPECT_EQ(driver.GetApp().SleepFor(), std::numeric_limits<double>::infinity());
}

TEST_F(Scrolling, InertiaStopsAtAnEnd) {
    content->AnchoredPosition.y = 650;
    driver.Frame();
    // The drag itself covers 40 and ends at 690; the last 10 units are left to inertia, which must
    // lose its speed at the end.
    driver.Drag({180, 200}, {180, 240}, 2, 2 * Headless::Step);
    driver.Advance(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 700);
    EXPECT_EQ(scroll->Velocity().y, 0);
}

TEST_F(Scrolling, MovesByCodeAreClampedAndReported) {
    content->AnchoredPosition.y = 5000;
    driver.Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 700);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].y, 0, 1e-5);
    // Half of the range of 700 is an offset of 350.
    scroll->SetNormalizedPosition({0, 0.5f});
    driver.Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 350);
    EXPECT_EQ(heard.size(), 2u);
    driver.Frame();
    EXPECT_EQ(heard.size(), 2u) << "no report while nothing moves";
}

TEST_F(Scrolling, ShortContentStaysAtTheTop) {
    // Content of 100 in a viewport of 300 leaves no range to scroll, so the offset of 50 goes back
    // to 0.
    content->SizeDelta.y = 100;
    content->AnchoredPosition.y = 50;
    driver.Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 0);
}

TEST_F(Scrolling, ADragCancelsTheClickOfAButtonInTheList) {
    int clicks = 0;
    Node& row = content->Add("Row");
    // The view spans y 170 to 470 and the row its top 100 units, so the drags below start and end
    // on the button.
    row.Place({0, 1}, {0, 0}, {200, 100});
    button(row, clicks);
    driver.Drag({180, 380}, {180, 383});  // under the threshold: still a click
    EXPECT_EQ(clicks, 1);
    driver.Drag({180, 420}, {180, 380});  // clamped at the top, yet a drag
    EXPECT_NEAR(content->AnchoredPosition.y, 0, 1e-3);
    EXPECT_EQ(clicks, 1);
    scroll->Scrollable = false;
    driver.Drag({180, 420}, {180, 380});
    EXPECT_EQ(clicks, 2) << "a locked view lets the press stay a click";
}

}  // namespace
}  // namespace hd::test
