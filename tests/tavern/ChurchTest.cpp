/*
 * Drives the church screen on a headless engine and checks where its scroll strip and its doll
 * stand at chosen moments. Each test builds the screen on a bare scene, starts a movement and
 * advances the clock in steps, so every expected value depends on the time already spent in that
 * test.
 */
#include "tavern/ChurchPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Tweener.h"
#include "engine/headless/Headless.h"
#include "engine/widget/ScrollView.h"
#include "run/church/ChurchView.h"
#include "run/church/PlayerPresenter.h"
#include "tavern/DollPresenter.h"

namespace hd::test {
namespace {

class ChurchTest : public ::testing::Test {
protected:
    ChurchTest() : driver(HD_SOURCE_DATA_DIR) {
        driver.GetApp().Res().Strict = true;
        driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
        driver.Load("Bare");
    }
    ChurchPresenter& church(float stripHeight = ChurchStripHeight) {
        ChurchPresenter& c = BuildChurch(*driver.GetApp().SceneRoot(), 1, stripHeight);
        c.GetNode().SetActive(true);
        driver.Frame();
        return c;
    }
    // The extra microsecond carries the clock just past the boundary, so rounding cannot leave a
    // movement one step short of its end.
    void after(double seconds) { driver.Advance(seconds + 1e-6); }
    static float y(const ChurchPresenter& c) { return c.Church->Content->AnchoredPosition.y; }
    static Node& doll(const ChurchPresenter& c) { return c.PlayerPstr->Doll->GetNode(); }

    Headless driver;
};

TEST_F(ChurchTest, SetPositionPutsTheStripAtItsTopOrItsFarEnd) {
    struct Case {
        float strip;
        bool head;
        float want;
    };
    // The far end is the strip's height less the view's 640, so a strip of 1280 scrolls to 640.
    const Case cases[] = {
        {1280, true, 0},
        {1280, false, 1280 - 640},
        {640, false, 0},  // as tall as the view: no far end to go to
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strip << (c.head ? " head" : ""));
        ChurchPresenter& view = church(c.strip);
        view.SetPosition(c.head);
        EXPECT_FLOAT_EQ(y(view), c.want);
        // Every case builds on the same scene root, so the old screen goes before the next one is
        // made.
        view.GetNode().Destroy();
        driver.Frame();
    }
}

TEST_F(ChurchTest, TheSlideScrollsAfterASecondAndTheDollWalksInTwoSecondsLater) {
    ChurchPresenter& view = church();
    view.SetPosition(true);
    // Time from here: the scroll rests until 1 s and passes its middle, 320 of 640, at 2.5 s, so
    // it ends at 4 s. The doll enters at 3 s and is at rest by 3.5 s, while the strip still moves.
    auto slide = view.Slide();
    Node& layer = *view.PlayerPstr->PlayersLayer;
    EXPECT_FALSE(layer.ActiveSelf());
    after(1);
    EXPECT_NEAR(y(view), 0, 0.01);
    after(1.5);  // halfway through the in-out scroll
    EXPECT_NEAR(y(view), 320, 1);
    EXPECT_FALSE(layer.ActiveSelf());
    after(0.5);
    EXPECT_TRUE(layer.ActiveSelf());
    EXPECT_TRUE(view.PlayerPstr->Doll->Walking());
    EXPECT_LT(doll(view).AnchoredPosition.y, PlayerPresenter::RestY());

    std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
    driver.Screenshot(HD_BINARY_DIR "/artefacts/church_slide.png");
    after(0.5);
    EXPECT_FLOAT_EQ(doll(view).AnchoredPosition.y, PlayerPresenter::RestY());
    EXPECT_FALSE(view.PlayerPstr->Doll->Walking());
    EXPECT_FALSE(slide->IsPlaying());  // the sequence ends with the doll, not the scroll
    after(0.5);
    EXPECT_FLOAT_EQ(y(view), 640);
    driver.Screenshot(HD_BINARY_DIR "/artefacts/church_far_end.png");
}

TEST_F(ChurchTest, TheDollSlidesUpFromBelowAndWalksOntoAPoint) {
    ChurchPresenter& view = church();
    PlayerPresenter& players = *view.PlayerPstr;
    EXPECT_EQ(doll(view).AnchoredPosition, (Vec2{0, 0}));
    auto in = players.SlideIn();
    // The start position is set by the call itself, before any frame runs; otherwise the doll
    // could be seen at its old place.
    EXPECT_EQ(doll(view).AnchoredPosition, (Vec2{0, -PlayerPresenter::playerHeight}));
    driver.Frame();
    EXPECT_TRUE(players.Doll->Walking());
    EXPECT_EQ(players.Doll->Facing(), Vec2Int::Up());
    after(PlayerPresenter::SlideSeconds);
    EXPECT_FLOAT_EQ(doll(view).AnchoredPosition.y, PlayerPresenter::playerY);
    EXPECT_FALSE(in->IsPlaying());

    driver.Layout();
    // The point lies 72 right of the doll's left edge, yet the doll moves only 40: the other 32 is
    // the distance from that edge to its feet. The 200 counts from the bottom edge and is added to
    // the resting height.
    Vec2 card = doll(view).WorldRect().Min() + Vec2{32 + 40, 200};  // feet 40 right, 200 up
    players.MoveTo(card);
    after(PlayerPresenter::MoveSeconds);
    driver.Layout();
    EXPECT_NEAR(doll(view).AnchoredPosition.x, 40, 0.01);
    EXPECT_NEAR(doll(view).AnchoredPosition.y, PlayerPresenter::playerY + 200, 0.01);
    EXPECT_FALSE(players.Doll->Walking());
}

}  // namespace
}  // namespace hd::test
