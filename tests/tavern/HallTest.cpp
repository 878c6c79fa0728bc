/*
 * Drives the tavern scene through the headless driver and checks how the hall's hero follows the
 * scroll, talks to the figures and shares the drawing layers with them. The fixture puts a new
 * player's profile in memory, loads the scene and counts the service offers. A test first lets the
 * curtain go with opened(), then moves the view with scrollTo(), lets time pass with walked() and
 * reads the hero's cell with at(). The hero walks only as the driver advances, so a test must let
 * time pass before it looks.
 */
#include "tavern/HallPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "context/Store.h"
#include "engine/headless/Headless.h"
#include "engine/widget/ScrollView.h"
#include "model/Level.h"
#include "scenes/GameScenes.h"
#include "story/TextManager.h"
#include "tavern/DollPresenter.h"
#include "ui/AppbarPresenter.h"
#include "ui/PopupPresenter.h"

namespace hd::test {
namespace {

const FolderResourceReader dataReader(HD_SOURCE_DATA_DIR);

class HallTest : public ::testing::Test {
protected:
    HallTest()
        : driver(HD_SOURCE_DATA_DIR), level(Level::Load(dataReader, "Master")), text(dataReader) {
        // The profile must be in the store before the scene loads, since its heroes decide which
        // figures are shown. The destructor calls UseMemory again so that this profile does not
        // reach the next test.
        Store::UseMemory();
        Store::Save(level.CreateUserState());  // the two starting heroes
        services.Rules = &level;
        services.Text = &text;
        // A fixed seed, so that whatever is drawn from it comes out the same on each run.
        services.Rng = std::make_unique<Random>(7);
        RegisterGameScenes(driver.GetApp(), services);
        driver.Load(TavernSceneName);
        hall().OfferService = [this] { ++offers; };
    }
    ~HallTest() override { Store::UseMemory(); }

    HallPresenter& hall() {
        return *driver.GetApp().SceneRoot()->Find("Hall/HallView")->Get<HallPresenter>();
    }
    Node& player() { return hall().PlayerNode(); }
    Vec2Int at() {
        const Vec2 p = player().AnchoredPosition;
        return HallGrid::CellOf(p.x, p.y);
    }
    int layerOf(const Node& n) {
        const auto& layers = hall().BgLayer;
        // The index of the layer that is the figure's parent. For a node outside the layers it is
        // the number of layers, which matches no layer's index.
        return int(std::find(layers.begin(), layers.end(), n.Parent()) - layers.begin());
    }
    // Scrolls the view so that cell comes under its centre, as a drag would.
    void scrollTo(Vec2Int cell) {
        // The content moves against the view, 32 units a cell: cell (-4, 0) needs the content at
        // (128, 0). The frame that follows lets the hall notice the new position.
        hall().Tavern->Content->AnchoredPosition = {-32.0f * float(cell.x), -32.0f * float(cell.y)};
        driver.Frame();
    }
    void opened() { driver.Advance(HallPresenter::CurtainSeconds + 0.05); }
    // The extra 0.05 s puts the clock just past the end of the last step. The margins of several
    // calls in a row add up, so keep them well under one step in total.
    void walked(int tiles) { driver.Advance(HallPresenter::StepSeconds * tiles + 0.05); }
    void shot(const char* name) {
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
        driver.Screenshot(std::string(HD_BINARY_DIR "/artefacts/") + name);
    }
    AppbarPresenter& bar() {
        return *driver.GetApp().SceneRoot()->Find("Bar/Appbar")->Get<AppbarPresenter>();
    }

    Headless driver;
    Level level;
    TextManager text;
    GameServices services;
    int offers = 0;
};

TEST_F(HallTest, TheHallOpensBehindACurtainAndTheHeroWalksInTwoTiles) {
    driver.Frame();
    // The view starts centred on cell (0, -8): -32 * -8 = 256.
    EXPECT_EQ(hall().Tavern->Content->AnchoredPosition, (Vec2{0, 256}));
    ASSERT_NE(hall().Curtain, nullptr);
    EXPECT_TRUE(hall().Player->Walking());
    driver.Advance(0.5);
    shot("hall_opening.png");
    EXPECT_EQ(offers, 0);
    opened();
    EXPECT_EQ(hall().Curtain, nullptr);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(player().AnchoredPosition, (Vec2{0, -256}));
    driver.Advance(0.3);
    EXPECT_FALSE(hall().Player->Walking());
    // Each direction has three frames, up begins at 9, and the middle one is the standing pose: 9
    // + 1 = 10.
    EXPECT_EQ(hall().Player->Frame(), 10);  // standing, still facing up
    EXPECT_EQ(at(), hall().WalkTo());
}

TEST_F(HallTest, LockedHeroesAreHiddenAndWalkableUntilUnlocked) {
    opened();
    const UserState user = *Store::Memory()->User;
    int locked = -1;
    for (int id = 0; id < level.Hero.Num; ++id) {
        Node* figure = hall().HeroFigure(id);
        // The current hero is the walking player, so it has no seated figure.
        if (id == user.CurrentHero) {
            EXPECT_EQ(figure, nullptr);
            continue;
        }
        ASSERT_NE(figure, nullptr) << id;
        const Vec2 p = figure->AnchoredPosition;
        const bool owned = user.Hero.Contains(id);
        EXPECT_EQ(figure->ActiveSelf(), owned) << id;
        EXPECT_EQ(hall().Grid().Blocked(HallGrid::CellOf(p.x, p.y)), owned) << id;
        if (!owned)
            locked = id;
    }
    // The loop leaves the last hero that is not owned. With none there would be nothing to unlock,
    // so the test stops here.
    ASSERT_GE(locked, 0);
    Node& figure = *hall().HeroFigure(locked);
    hall().UnlockHero(locked);
    EXPECT_TRUE(figure.ActiveSelf());
    EXPECT_TRUE(hall().Grid().Blocked(
        HallGrid::CellOf(figure.AnchoredPosition.x, figure.AnchoredPosition.y)));
    // Its tap box is big enough for a thumb.
    EXPECT_GE(figure.Find("Tap")->SizeDelta.x, 44);
    EXPECT_GE(player().Find("Tap")->Size().y, 44);
}

TEST_F(HallTest, FiguresFurtherUpAreInLayersDrawnFirst) {
    opened();
    const HallGrid& grid = hall().Grid();
    Node& content = *hall().Tavern->Content;
    for (Node* layer : hall().BgLayer) {
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
            const Node& f = layer->Child(i);
            EXPECT_EQ(layerOf(f), grid.LayerFor(f.AnchoredPosition.y)) << f.Name;
        }
    }
    // Layers come after the floor, back to front.
    for (std::size_t i = 1; i < hall().BgLayer.size(); ++i)
        EXPECT_LT(hall().BgLayer[i - 1]->SiblingIndex(), hall().BgLayer[i]->SiblingIndex());
    EXPECT_EQ(content.Child(0).Name, "Floor");
    // The start at y = -256 lies below the lowest chair row, -160, so the hero is in the last of
    // the seven layers, drawn in front.
    EXPECT_EQ(layerOf(player()), 6);
    // Walking up into the backyard, the hero ends in the back layer, behind its sitters.
    scrollTo({8, 12});
    // At least 28 tiles lie between (0, -8) and (8, 12), so 40 leave room for the way round the
    // tables. The goal's y is 12 * 32 = 384, above the top chair row at 192, which makes it layer
    // 0.
    walked(40);
    EXPECT_EQ(at(), (Vec2Int{8, 12}));
    EXPECT_EQ(layerOf(player()), 0);
    EXPECT_EQ(player().SiblingIndex(), 0);
}

TEST_F(HallTest, ScrollingWalksTheHeroOneTileAFifthOfASecondAroundTheTables) {
    opened();
    scrollTo({-4, 0});  // between the two left tables: 12 tiles
    walked(1);
    // From (0, -8) one step up gives 1 + 0 and one step sideways 0 + 1, so the sum is 1 whichever
    // way the path begins.
    EXPECT_EQ((at() - Vec2Int{0, -8}).y + std::abs(at().x), 1);
    walked(5);
    shot("hall_walking.png");
    walked(6);
    EXPECT_EQ(at(), (Vec2Int{-4, 0}));
    EXPECT_FALSE(hall().Player->Walking());
    // Onto a table from the side: the hero stops on a free tile beside it.
    scrollTo({-4, -3});
    walked(12);
    // A guest on the chair behind the table, at (-4, -1), would move the stop one tile up, so the
    // exact row is left open.
    EXPECT_FALSE(hall().Grid().Blocked(at()));
    EXPECT_EQ(at().x, -4);
    EXPECT_GT(at().y, -3);  // the side it came from
}

TEST_F(HallTest, TalkingToStaffFromTheHallAndFromTheBackyard) {
    opened();
    Node& sister = *hall().StaffFigures[HallPresenter::sister];
    int told = -1;
    // The tap only reports who was meant. This callback notes it and hands her position to
    // StartTalk, which fixes the walk target.
    hall().OnStaffTalk = [&](int s) {
        told = s;
        hall().StartTalk(sister.AnchoredPosition);
    };
    scrollTo({4, 1});  // she comes into view; the hero walks up the aisle
    walked(2);
    ASSERT_TRUE(driver.Click(*sister.Find("Tap")));
    EXPECT_EQ(told, HallPresenter::sister);
    EXPECT_EQ(hall().WalkTo(), (Vec2Int{7, 5}));  // two tiles below her
    driver.Advance(0.3);
    EXPECT_GT(bar().Root->AnchoredPosition.y, 0);  // the bar is out of the way
    // Scrolling while talking does not move the hero's target.
    scrollTo({-8, -8});
    EXPECT_EQ(hall().WalkTo(), (Vec2Int{7, 5}));
    walked(25);
    EXPECT_EQ(at(), (Vec2Int{7, 5}));
    EXPECT_EQ(hall().Player->Facing(), Vec2Int::Up());
    hall().FinishTalking();
    driver.Advance(0.3);
    EXPECT_FLOAT_EQ(bar().Root->AnchoredPosition.y, 0);

    scrollTo({-3, 12});  // into the backyard, next to the miko
    walked(40);
    // Which side of her the hero takes depends on where it stands, so it must have reached the
    // backyard before the talk starts.
    ASSERT_TRUE(hall().IsPlayerInBackyard());
    hall().StartTalk(hall().StaffFigures[HallPresenter::miko]->AnchoredPosition);
    // The scroll already aimed at the tile above her, so what is left for the talk is to turn the
    // hero down towards her.
    walked(10);
    EXPECT_EQ(at(), (Vec2Int{-3, 12}));  // the tile above her
    EXPECT_EQ(hall().Player->Facing(), Vec2Int::Down());
}

TEST_F(HallTest, TheOwnHeroOpensItsDetailAtOnceFacingDown) {
    opened();
    // This walk to the right leaves the hero facing right, so facing down at the end shows that
    // the tap turned it.
    scrollTo({2, -8});
    walked(3);
    // This local hides the fixture's opened(), which therefore has to be called before it.
    int opened = -1;
    hall().OpenHeroDetail = [&](int id) { opened = id; };
    ASSERT_TRUE(driver.Click(*player().Find("Tap")));
    driver.Advance(HallPresenter::StepSeconds + 0.05);
    EXPECT_EQ(opened, Store::Memory()->User->CurrentHero);
    EXPECT_EQ(driver.GetApp().SceneRoot()->Find("Overlay")->ChildCount(), 0u);  // no popup
    EXPECT_EQ(hall().Player->Facing(), Vec2Int::Down());
}

TEST_F(HallTest, ASeatedHeroSaysALineThenOpensItsDetail) {
    opened();
    const UserState user = *Store::Memory()->User;
    int hero = -1;
    for (int id = 0; id < level.Hero.Num; ++id)
        if (id != user.CurrentHero && user.Hero.Contains(id))
            hero = id;
    ASSERT_GE(hero, 0);
    int opened = -1;
    hall().OpenHeroDetail = [&](int id) { opened = id; };
    const Vec2 seat = hall().HeroFigure(hero)->AnchoredPosition;
    // 96 units are three tiles: the view centres below the seat, which brings the hero near while
    // the figure stays in view to be tapped.
    scrollTo(HallGrid::CellOf(seat.x, seat.y - 96));
    driver.Frame();
    ASSERT_TRUE(driver.Click(*hall().HeroFigure(hero)->Find("Tap")));
    walked(30);
    PopupPresenter* popup =
        driver.GetApp().SceneRoot()->Find("Overlay")->GetInChildren<PopupPresenter>();
    ASSERT_NE(popup, nullptr);
    shot("hall_popup.png");
    // The talk lasts as long as the popup is up; it does not end when the hero arrives.
    EXPECT_TRUE(hall().TalkTo().has_value());
    EXPECT_FALSE(hall().Grid().Blocked(at()));
    popup->OnSwallowClick();  // finishes the line
    popup->OnSwallowClick();  // closes
    // The wait covers the popup's closing and one more step, by which time the detail must have
    // been asked for.
    driver.Advance(PopupPresenter::ScaleSeconds + HallPresenter::StepSeconds + 0.1);
    EXPECT_EQ(opened, hero);
}

}  // namespace
}  // namespace hd::test
