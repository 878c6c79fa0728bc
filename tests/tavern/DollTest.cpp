#include "tavern/DollPresenter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/Headless.h"
#include "engine/widget/Image.h"

namespace hd::test {
namespace {

class DollTest : public ::testing::Test {
protected:
    DollTest() : driver(HD_SOURCE_DATA_DIR) {
        driver.GetApp().Res().Strict = true;
        driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
        driver.Load("Bare");
        doll = &BuildDoll(*driver.GetApp().SceneRoot(), 64);
        doll->HeroID(1);
    }
    void after(double seconds) { driver.Advance(seconds + 1e-6); }
    // The frame shown, read from the picture itself (the sheet is 3 frames wide).
    int shown() const {
        const Sprite& p = doll->Doll->Picture;
        return p.Source.y / 32 * 3 + p.Source.x / 32;
    }

    Headless driver;
    DollPresenter* doll = nullptr;
};

TEST_F(DollTest, WalkingShowsTheDirectionsThreeFramesAFifthOfASecondEach) {
    EXPECT_EQ(shown(), 1);  // standing, facing down
    doll->Walk(Vec2Int::Up());
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        frames.push_back(shown());
        after(DollPresenter::spf);
    }
    EXPECT_EQ(frames, (std::vector<int>{9, 10, 11, 9, 10}));
    // A new direction shows within one frame period.
    doll->Walk(Vec2Int::Right());
    EXPECT_EQ(shown(), 11);
    after(DollPresenter::spf);
    EXPECT_EQ(shown(), 6);
    // The cycle sleeps between its frames.
    driver.Turn();
    driver.Turn();
    EXPECT_GT(driver.Sleeps().back(), 0.1);
}

TEST_F(DollTest, StopWalkWhileWalkingStandsAtTheNextTickFacingTheGivenWay) {
    doll->Walk(Vec2Int::Up());
    after(0.05);
    doll->StopWalk(Vec2Int::Left());
    EXPECT_EQ(shown(), 9);  // not at once
    EXPECT_FALSE(doll->Walking());
    after(DollPresenter::spf);
    EXPECT_EQ(shown(), 4);
    after(1);
    EXPECT_EQ(shown(), 4);
}

TEST_F(DollTest, StopWalkStandingShowsTheStandingFrameOfTheLastDirection) {
    doll->Walk(Vec2Int::Right());
    doll->StopWalk();
    after(DollPresenter::spf);
    doll->HeroID(2);  // back to frame 1, still facing right
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(doll->Facing(), Vec2Int::Right());
    doll->StopWalk();
    EXPECT_EQ(shown(), 7);  // at once
}

TEST_F(DollTest, ANewHeroWhileWalkingSwitchesTheSheetAndTheCycleGoesOn) {
    doll->Walk(Vec2Int::Down());
    auto first = doll->Doll->Picture.Tex;
    after(0.05);
    doll->HeroID(2);
    EXPECT_NE(doll->Doll->Picture.Tex, first);
    EXPECT_EQ(shown(), 1);
    after(DollPresenter::spf);
    EXPECT_EQ(shown(), 1);  // the cycle's second frame, from the new sheet
    after(DollPresenter::spf);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(doll->Doll->Picture.Tex, driver.GetApp().Res().LoadSheet("Hero/2")->Frames[0].Tex);
}

TEST_F(DollTest, WalkingAgainBeforeTheStopTookHoldKeepsOneFrameChangePerPeriod) {
    doll->Walk(Vec2Int::Up());
    after(0.05);
    doll->StopWalk();
    doll->Walk(Vec2Int::Up());
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        after(DollPresenter::spf / 2);
        frames.push_back(shown());
    }
    // One cycle: 10 at 0.2 s and 11 at 0.4 s, not two cycles racing each other.
    EXPECT_EQ(frames, (std::vector<int>{9, 10, 10, 11}));
}

}  // namespace
}  // namespace hd::test
