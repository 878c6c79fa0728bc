/*
 * Opens the candy, relic and shop screens over the fixture's headless scene and checks how they
 * come in, what they show and what they report back. The parameterised suite runs the same checks
 * on all three through an Opener, which folds their differing callbacks into one Report; the plain
 * suite covers what belongs to one screen. Time passes only when a test advances it, so a test
 * waits out the slide-in before it taps and the slide-out before it expects a report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "ModalFixture.h"
#include "engine/widget/Button.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Text.h"
#include "run/pick/CandyPickPresenter.h"
#include "run/pick/CandyPresenter.h"
#include "run/pick/RelicPickPresenter.h"
#include "run/pick/RelicPresenter.h"
#include "run/pick/ShopPresenter.h"
#include "story/TextFormat.h"
#include "support/CrowdedTexts.h"
#include "ui/AccessLook.h"
#include "ui/ContrastMarks.h"
#include "ui/SlideOrFade.h"

namespace hd::test {
namespace {

using ::testing::ElementsAre;

// What one choice screen reported, and whether it was gone by then.
struct Report {
    // Carried over from one report to the next, so a callback that runs twice shows as 2.
    int calls = 0;
    // Starts at -1 to tell "nothing reported" from leaving the shop, which reports id 0.
    int32_t id = -1;
    bool cancel = false;
    // Read inside the callback, so it tells whether the screen had gone before the choice was
    // handed over.
    bool destroyed = false;
};

// Opens one of the three screens with offers 7, 12, 30 (all affordable in the shop) and
// gives the screen's node.
using Opener = std::function<Node&(ModalTest&, Report&)>;

// The callback runs long after this function has returned: it copies the node pointer and keeps a
// reference to the report, which therefore has to outlive the screen.
Node& openCandy(ModalTest& t, Report& r) {
    auto& pick = BuildCandyPick(t.scene(), t.setup());
    Node* node = &pick.GetNode();
    pick.SlideIn(SpecType::luck, {7, 12, 20}, [&r, node](int32_t id) {
        // The old count is read before the whole record is replaced. This callback carries no
        // cancel flag, so false is filled in.
        r = {r.calls + 1, id, false, node->Destroyed()};
    });
    return *node;
}

Node& openChest(ModalTest& t, Report& r) {
    auto& pick = BuildRelicPick(t.scene(), t.setup());
    Node* node = &pick.GetNode();
    pick.SlideIn({7, 12, 20}, [&r, node](int32_t id) {
        r = {r.calls + 1, id, false, node->Destroyed()};
    });
    return *node;
}

// Ids, prices and affordability are matched by position: relic 12 costs 80. Every item is
// affordable here, so the shared tests can tap any offer just as on the other two screens.
Node& openShop(ModalTest& t, Report& r) {
    auto& shop = BuildShop(t.scene(), t.setup());
    Node* node = &shop.GetNode();
    shop.SlideIn({7, 12, 20}, {40, 80, 120}, {true, true, true},
                 [&r, node](int32_t id, bool cancel) {
                     r = {r.calls + 1, id, cancel, node->Destroyed()};
                 });
    return *node;
}

class ChoiceScreenTest : public ModalTest, public ::testing::WithParamInterface<Opener> {
protected:
    // The report is a member of the fixture, which gtest builds afresh for each test, so it starts
    // with no calls and lives as long as the callback may need it.
    Node& open() { return GetParam()(*this, report); }
    Report report;
};

TEST_P(ChoiceScreenTest, SlidesInFromBeyondTheRightEdgeToRestFlushInAFifthOfASecond) {
    Node& screen = open();
    Node& panel = *screen.Find("Panel");
    // No time has been advanced since the screen opened, so layout is run by hand before the world
    // rectangle is read.
    driver.Layout();
    EXPECT_GE(panel.WorldRect().X, 360);
    advance(0.1);
    EXPECT_GT(panel.AnchoredPosition.x, 0);
    EXPECT_LT(panel.AnchoredPosition.x, 360);
    // Together with the 0.1 before it this comes to a hair over 0.2 seconds. The tween has then
    // ended, which is why the position can be compared with exactly 0.
    after(0.1);
    EXPECT_EQ(panel.AnchoredPosition.x, 0);
}

TEST_P(ChoiceScreenTest, TheChoiceArrivesOnlyAfterTheSlideOutAndTheScreenIsGone) {
    Node& screen = open();
    const std::string name = screen.Name;  // the node is freed once it is gone
    after(0.2);
    EXPECT_TRUE(driver.Click(*screen.Find("Panel/Box/Offers/Offer1")));
    // Stops 0.01 seconds short of the end of the slide-out: the choice is made but must be neither
    // reported nor the screen destroyed. The next step crosses the end.
    advance(0.19);
    EXPECT_EQ(report.calls, 0);
    EXPECT_FALSE(screen.Destroyed());
    after(0.01);
    EXPECT_EQ(report.calls, 1);
    EXPECT_EQ(report.id, 12);
    EXPECT_FALSE(report.cancel);
    EXPECT_TRUE(report.destroyed);
    EXPECT_FLOAT_EQ(blur().Tint.a, 0);
    // Looked up by the saved name, since the node itself may no longer be touched.
    EXPECT_EQ(scene().Find(name), nullptr);
}

TEST_P(ChoiceScreenTest, ASecondTapDuringTheSlideOutTakesNothingMore) {
    Node& screen = open();
    after(0.2);
    Node& first = *screen.Find("Panel/Box/Offers/Offer0");
    Node& second = *screen.Find("Panel/Box/Offers/Offer2");
    int taken = 0;
    // Counts the clicks that get through to any button. The tap on the first offer makes it 1, and
    // the two taps during the slide-out have to leave it there.
    for (Button* b : screen.Get<SlidePanel>()->Buttons())
        b->OnClick.Add([&] { ++taken; });
    driver.Click(first);
    advance(0.05);
    driver.Click(second);
    driver.Click(first);
    EXPECT_EQ(taken, 1);
    // With the 0.05 before it this is 0.35 seconds, well past the slide-out, so a second report
    // would have arrived by now.
    after(0.3);
    EXPECT_EQ(report.calls, 1);
    EXPECT_EQ(report.id, 7);
}

TEST_P(ChoiceScreenTest, AtTheLargestTextEveryOfferKeepsItsWordsInside) {
    // Applied before the screen is opened, so that it is built and filled at this text size. The
    // fixture's destructor puts the default look back.
    applyLargestText();
    Node& screen = open();
    after(0.2);
    EXPECT_EQ(crowdedShot(driver, screen, "large_" + screen.Name), "");
}

TEST_P(ChoiceScreenTest, UnderReducedMotionItFadesInPlaceAndEndsWhereTheSlideWould) {
    AccessLook::Apply({1, true, false});
    Node& screen = open();
    Node& panel = *screen.Find("Panel");
    GroupOpacity* group = panel.Get<GroupOpacity>();
    ASSERT_NE(group, nullptr);
    // Below any real opacity, so that even a first sample of 0 passes the strictly rising check.
    float alpha = -1;
    for (double t = 0; t < motion::FadeSeconds; t += 0.03) {
        EXPECT_EQ(panel.AnchoredPosition.x, 0) << t;
        EXPECT_GT(group->Alpha, alpha) << t;
        alpha = group->Alpha;
        advance(0.03);
    }
    after(motion::FadeSeconds);
    EXPECT_EQ(panel.AnchoredPosition.x, 0);
    EXPECT_EQ(group->Alpha, 1);

    // The choice fades the panel out where it stands, then reports as after a slide.
    ASSERT_TRUE(driver.Click(*screen.Find("Panel/Box/Offers/Offer1")));
    advance(motion::FadeSeconds / 2);
    EXPECT_EQ(panel.AnchoredPosition.x, 0);
    EXPECT_LT(group->Alpha, 1);
    EXPECT_EQ(report.calls, 0);
    after(motion::FadeSeconds / 2);
    EXPECT_EQ(report.calls, 1);
    EXPECT_EQ(report.id, 12);
    EXPECT_TRUE(report.destroyed);
    EXPECT_FLOAT_EQ(blur().Tint.a, 0);
    AccessLook::Apply({});
}

// Wrapping each function in Opener gives all the values the suite's parameter type; every TEST_P
// above runs once per screen.
INSTANTIATE_TEST_SUITE_P(Picks, ChoiceScreenTest,
                         ::testing::Values(Opener(openCandy), Opener(openChest), Opener(openShop)));

class PickTest : public ModalTest {};

TEST_F(PickTest, TheCandyPickShowsTheSpecTheCandiesAndTheirFaces) {
    auto& pick = BuildCandyPick(scene(), setup());
    pick.SlideIn(SpecType::luck, {0, 3}, [](int32_t) {});
    EXPECT_EQ(pick.Title->Value, Format(text.CandyPickTitle, {text.Spec.Luck.Name}));
    EXPECT_EQ(pick.Desc->Value, text.CandyPickDesc);
    ASSERT_EQ(pick.Buttons().size(), 2u);
    // Buttons follow the order of the offered ids, so index 1 is candy 3.
    auto* candy = pick.Buttons()[1]->GetNode().GetInChildren<CandyPresenter>();
    ASSERT_NE(candy, nullptr);
    EXPECT_EQ(candy->Name->Value, items.Candy(3).Name);
    ASSERT_EQ(candy->Dice.size(), 6u);
    after(0.2);
    shoot("candy_pick");
}

TEST_F(PickTest, AChestMustOfferARelic) {
    // Building the screen with nothing to offer is allowed; it is SlideIn that refuses the empty
    // list.
    auto& pick = BuildRelicPick(scene(), setup());
    EXPECT_THROW(pick.SlideIn({}, [](int32_t) {}), std::invalid_argument);
}

TEST_F(PickTest, AShopBeyondTheMoneyShowsEveryPriceInRedAndCanOnlyBeLeft) {
    Report report;
    auto& shop = BuildShop(scene(), setup());
    Node* node = &shop.GetNode();
    shop.SlideIn({7, 12}, {40, 80}, {false, false}, [&](int32_t id, bool cancel) {
        report = {report.calls + 1, id, cancel, node->Destroyed()};
    });
    EXPECT_EQ(shop.Desc->Value, text.ShopDesc);
    ASSERT_EQ(shop.Prices.size(), 2u);
    for (Text* price : shop.Prices)
        EXPECT_EQ(price->Tint, ShopPresenter::TooDear);
    EXPECT_EQ(shop.Prices[1]->Value, "80");
    after(0.2);
    driver.Click("Shop/Panel/Box/Offers/Offer0");
    driver.Click("Shop/Panel/Box/Offers/Offer1");
    // Longer than the 0.2 second slide-out, so a purchase set off by either tap would have been
    // reported.
    after(0.5);
    EXPECT_EQ(report.calls, 0);
    EXPECT_FALSE(node->Destroyed());
    Node& leave = *node->Find("Panel/Box/Offers/Leave");
    EXPECT_EQ(leave.Find("Label")->Get<Text>()->Value, text.ShopCancel);
    EXPECT_TRUE(driver.Click(leave));
    after(0.2);
    EXPECT_EQ(report.calls, 1);
    EXPECT_EQ(report.id, 0);
    EXPECT_TRUE(report.cancel);
}

TEST_F(PickTest, AnAffordableItemIsBoughtAndTheBackKeyLeaves) {
    Report report;
    auto& shop = BuildShop(scene(), setup());
    shop.SlideIn({7, 12, 20}, {40, 80, 120}, {true, true, false}, [&](int32_t id, bool cancel) {
        report = {report.calls + 1, id, cancel, false};
    });
    EXPECT_EQ(shop.Prices[0]->Tint, ShopPresenter::Affordable);
    EXPECT_EQ(shop.Prices[2]->Tint, ShopPresenter::TooDear);
    after(0.2);
    shoot("shop");
    // The back key takes the same way out as the Leave button: a slide-out, then a report with
    // cancel set.
    BackState::Shared().Invoke();
    after(0.2);
    EXPECT_EQ(report.calls, 1);
    EXPECT_TRUE(report.cancel);

    // The first shop has gone by now, so the path used below finds this one. The report is shared
    // with it, hence the count of 2.
    auto& again = BuildShop(scene(), setup());
    again.SlideIn({7, 12}, {40, 80}, {true, true}, [&](int32_t id, bool cancel) {
        report = {report.calls + 1, id, cancel, false};
    });
    after(0.2);
    driver.Click("Shop/Panel/Box/Offers/Offer1");
    after(0.2);
    EXPECT_EQ(report.calls, 2);
    EXPECT_EQ(report.id, 12);
    EXPECT_FALSE(report.cancel);
}

TEST_F(PickTest, ARelicShowsItsRarityBadge) {
    auto& pick = BuildRelicPick(scene(), setup());
    pick.SlideIn({1, 15}, [](int32_t) {});
    auto* relic = pick.Buttons()[0]->GetNode().GetInChildren<RelicPresenter>();
    ASSERT_NE(relic, nullptr);
    // Relic 1 is of rarity 4: the fourth badge.
    EXPECT_EQ(relic->Rare->Picture.Source.y, relic->RareSprite[3].Source.y);
    EXPECT_EQ(relic->Rare->Picture.Source.x, relic->RareSprite[3].Source.x);
    EXPECT_EQ(relic->Name->Value, items.Relic(1).Name);
    after(0.2);
    shoot("relic_pick");
}

TEST_F(PickTest, UnderHighContrastTheChestAndTheShopReadEachRelicsStars) {
    for (bool high : {false, true}) {
        for (Opener opener : {Opener(openChest), Opener(openShop)}) {
            AccessLook::Apply({1, false, high});
            Report report;
            Node& screen = opener(*this, report);
            after(0.2);
            const std::vector<int32_t> offers = {7, 12, 20};
            const auto& buttons = screen.Get<SlidePanel>()->Buttons();
            // The shop's last button leaves it.
            ASSERT_GE(buttons.size(), offers.size());
            for (size_t i = 0; i < offers.size(); ++i) {
                auto* relic = buttons[i]->GetNode().GetInChildren<RelicPresenter>();
                Node* mark = relic->Rare->GetNode().Find("RarityMark");
                // The mark must be there exactly when high contrast is on, so the pass without it
                // checks its absence.
                ASSERT_EQ(mark != nullptr, high) << screen.Name << " offer " << i;
                if (!high)
                    continue;
                // The rarity table is indexed by relic id, not by the position of the offer.
                const int32_t rarity = level.RelicRare.Table.at(static_cast<size_t>(offers[i]));
                EXPECT_EQ(mark->Find("Mark")->Get<Text>()->Value, contrast::RarityMark(rarity));
            }
            if (high)
                shoot("contrast_" + screen.Name);
            // The screen's callback refers to this pass's report, and the next pass opens another
            // screen in the same scene, so this one is removed first.
            screen.Destroy();
            driver.Frame();
        }
    }
    AccessLook::Apply({});
}

}  // namespace
}  // namespace hd::test
