/*
 * Checks what the stats panel shows when built, how it animates to changed run values, and how its
 * sections unfold. The animation tests share one pattern: build with the old values, write new
 * ones into the run, call AnimateToStoreValue and look at the widgets at chosen moments. The
 * timeline they rely on is a slide in, the changes, a hold of one second and a slide out. Checks
 * just before and just after a boundary, often 0.02 s apart, pin down the durations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "StatsPanelFixture.h"
#include "engine/anim/Sequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "run/SpecMarks.h"
#include "story/ComfortTextMaster.h"
#include "ui/AccessLook.h"

namespace hd::test {
namespace {

// The changes start only once the drawer has slid in, so the times below are counted from the end
// of this slide.
constexpr double kSlide = DrawerPresenter::SlideSeconds;

// The values sit on easy boundaries: 25 energy out of 50 fills half the gauge, and RankExp(3) is
// the very start of level 3. That gives an empty gauge, the third flavour text at index 2, and
// three dice showing.
TEST_F(StatsPanelTest, BuildsFromTheRun) {
    run.PlayerRecord.Relic = {1, 5};
    run.PlayerRecord.Spec.Body = level.RankExp(3);
    life() = {2, 25, 340};
    build();
    EXPECT_EQ(panel->SkillRank->Value, "Lv.1");
    EXPECT_EQ(shownHearts(), 2);
    EXPECT_FLOAT_EQ(panel->Energy->FillAmount, 0.5f);
    EXPECT_EQ(panel->EnergyText->Value, "25");
    EXPECT_EQ(panel->Money->Value, "340");
    EXPECT_TRUE(panel->RelicLayout->ActiveSelf());
    EXPECT_EQ(panel->Relics->ChildCount(), 2u);
    DrawerSpecPresenter& body = *panel->Body;
    EXPECT_EQ(body.Name->Value, main.Spec.Body.Name);
    EXPECT_EQ(body.Rank->Value, "Lv.3");
    EXPECT_EQ(body.Flavor->Value, main.Spec.Body.Flavor[2]);
    EXPECT_FLOAT_EQ(body.Gauge->FillAmount, 0);
    for (size_t i = 0; i < body.Dice.size(); ++i)
        EXPECT_EQ(body.Dice[i]->GetNode().ActiveSelf(), i < 3) << i;
    // Rows sit in the drawer's container, in the order of the specs.
    std::vector<std::string> order;
    for (size_t i = 0; i < drawer->Params->ChildCount(); ++i)
        order.push_back(drawer->Params->Child(i).Name);
    // Only the last four children are compared, because the rows for skills, hearts, money and the
    // like share this container.
    const std::vector<std::string> tail(order.end() - 4, order.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"Spec_visual", "Spec_body", "Spec_intel", "Spec_luck"}));
}

TEST_F(StatsPanelTest, UnderHighContrastEveryGaugeCarriesItsLetter) {
    const ComfortTextMaster marks = textMgr.Comfort();
    for (bool high : {false, true}) {
        // The look is set before build, so that the panel is created under it. The first pass
        // proves that no badge appears without high contrast, the second that each gauge has the
        // right one.
        AccessLook::Apply({1, false, high});
        life() = {2, 25, 340};
        build();
        // Each gauge's node and the letter it must carry.
        std::vector<std::pair<Node*, std::string>> gauges = {
            {drawer->Params->Find("Hearts"), marks.MarkHeart},
            {panel->Energy->GetNode().Parent(), marks.MarkEnergy},
            {drawer->Params->Find("MoneyRow"), marks.MarkMoney},
        };
        for (SpecType spec : AllSpecs)
            gauges.push_back({panel->Row(spec).Gauge->GetNode().Parent(), SpecLetter(main, spec)});
        for (auto [gauge, letter] : gauges) {
            ASSERT_NE(gauge, nullptr);
            Node* badge = gauge->Find("Badge");
            // An ASSERT, because the badge is dereferenced just below whenever high is set.
            ASSERT_EQ(badge != nullptr, high) << letter;
            if (high) {
                EXPECT_EQ(badge->Find("Mark")->Get<Text>()->Value, letter);
            }
        }
        if (high) {
            drawer->Open(true);
            after(kSlide);
            std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
            EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/contrast_stats_panel.png"));
        }
        // The next pass builds a second drawer under the same scene root, so the old one has to go
        // first.
        drawer->GetNode().Destroy();
        driver.Frame();
    }
    AccessLook::Apply({});
}

TEST_F(StatsPanelTest, NoRelicNoRelicRow) {
    build();
    EXPECT_FALSE(panel->RelicLayout->ActiveSelf());
    // The relic goes straight to the panel while the run's own list stays empty, so it is AddRelic
    // itself that must bring the hidden row back.
    panel->AddRelic(7);
    EXPECT_TRUE(panel->RelicLayout->ActiveSelf());
    EXPECT_EQ(panel->Relics->ChildCount(), 1u);
}

TEST_F(StatsPanelTest, TooFewHeartPicturesIsAnErrorNamingTheMaster) {
    MainDrawerTemplates few;
    // One slot short of MaxHeart({1}) has to make build throw, and the message must name the
    // master value that no longer fits. Any other exception type escapes the catch and fails the
    // test.
    few.HeartSlots = level.MaxHeart({1}) - 1;
    try {
        build(few);
        FAIL() << "built with too few hearts";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("MasterDefault.MaxHeart"), std::string::npos)
            << e.what();
    }
}

TEST_F(StatsPanelTest, AnUnchangedRunStillOpensHoldsASecondAndCloses) {
    build();
    const size_t entries = BackState::Shared().Size();
    auto seq = panel->AnimateToStoreValue();
    after(0);
    EXPECT_TRUE(drawer->Swallow->ActiveSelf());
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_EQ(BackState::Shared().Size(), entries) << "the stats animation took a back entry";
    // Stops about 0.02 s before the end of slide, hold and slide, when taps must still be
    // swallowed. The short step after it crosses the end, and everything must be closed again.
    advance(kSlide + 1 + kSlide - 0.02);
    EXPECT_TRUE(seq->IsPlaying());
    EXPECT_TRUE(drawer->Swallow->ActiveSelf());
    after(0.02);
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_FALSE(drawer->Swallow->ActiveSelf());
    EXPECT_FALSE(drawer->IsOpen());
    EXPECT_FALSE(drawer->Scrim->GetNode().ActiveSelf());
}

TEST_F(StatsPanelTest, TheSwallowKeepsTapsOffThePanelWhileItAnimates) {
    build();
    panel->AnimateToStoreValue();
    after(kSlide);
    // The drawer is fully in by now, so the click fails because of the swallow and not because the
    // row is off screen. The same click lands further down, once the drawer is opened by hand.
    EXPECT_FALSE(driver.Click(driver.Get("Drawer/Panel/Scroll/Params/SkillRow")));
    EXPECT_TRUE(panel->Expands().empty());
    after(1 + kSlide);
    drawer->Open(true);
    after(kSlide);
    EXPECT_TRUE(driver.Click(driver.Get("Drawer/Panel/Scroll/Params/SkillRow")));
    EXPECT_FALSE(panel->Expands().empty());
}

TEST_F(StatsPanelTest, ASpecGainAcrossTwoLevelsFillsTwiceAndEndsAtTheNewFraction) {
    build();
    // Level 1 at 0 exp; the gain ends half way through level 3.
    const int32_t v = level.RankExp(3) + level.MasterDefault.ExpTable[2] / 2;
    // ExpTable[2] is the width of level 3, so half of it should leave the gauge at 0.5. The
    // division is an integer one, so the exact check at the end relies on an even width.
    run.PlayerRecord.Spec.Visual = v;
    int levelUps = 0;
    std::vector<std::string> ranks;
    std::vector<std::string> flavours;
    // The handler reads the labels at the moment of the signal, so the panel must have set the new
    // rank, flavour and empty gauge before it raises LevelUp.
    visual().LevelUp.Add([&] {
        ++levelUps;
        ranks.push_back(visual().Rank->Value);
        flavours.push_back(visual().Flavor->Value);
        EXPECT_FLOAT_EQ(visual().Gauge->FillAmount, 0) << "a new level starts empty";
    });
    panel->AnimateToStoreValue();
    after(kSlide);
    EXPECT_TRUE(visual().GaugeSE->IsPlaying());
    // Two full fills of 0.5 s, then half a gauge in 0.25 s.
    after(0.5 - 0.02);
    EXPECT_EQ(levelUps, 0);
    EXPECT_GT(visual().Gauge->FillAmount, 0.9f);
    after(0.02);
    EXPECT_EQ(levelUps, 1);
    after(0.5);
    EXPECT_EQ(levelUps, 2);
    after(0.25);
    EXPECT_EQ(ranks, (std::vector<std::string>{"Lv.2", "Lv.3"}));
    EXPECT_EQ(flavours,
              (std::vector<std::string>{main.Spec.Visual.Flavor[1], main.Spec.Visual.Flavor[2]}));
    EXPECT_FLOAT_EQ(visual().Gauge->FillAmount, 0.5f);
    EXPECT_EQ(visual().Exp, v);
    EXPECT_FALSE(visual().GaugeSE->IsPlaying());
    int dice = 0;
    for (Image* die : visual().Dice)
        dice += die->GetNode().ActiveSelf();
    EXPECT_EQ(dice, 3);
}

TEST_F(StatsPanelTest, ReachingTheTopLevelEndsFullAtMax) {
    build();
    // ExpTable has one entry for each step between levels, so there is one more level than
    // entries. The 7 exp beyond the top level must neither raise another level nor show as a
    // fraction.
    const int top = static_cast<int>(level.MasterDefault.ExpTable.size()) + 1;
    run.PlayerRecord.Spec.Visual = level.RankExp(top) + 7;
    int levelUps = 0;
    visual().LevelUp.Add([&] { ++levelUps; });
    auto seq = panel->AnimateToStoreValue();
    // Slide in, half a second for each of the top - 1 fills, the hold of one second and the slide
    // out.
    after(kSlide + (top - 1) * 0.5 + 1 + kSlide);
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_EQ(levelUps, top - 1);
    EXPECT_EQ(visual().Rank->Value, "Lv.MAX");
    EXPECT_FLOAT_EQ(visual().Gauge->FillAmount, 1);
    EXPECT_EQ(visual().Flavor->Value, main.Spec.Visual.Flavor.back());
}

TEST_F(StatsPanelTest, LostHeartsGoOneByOneFromTheTop) {
    life().Heart = 3;  // three of the hearts a run starts with
    build();
    life().Heart = 0;
    panel->AnimateToStoreValue();
    // Half a second removes one heart, which ends transparent and 10 units up. The hair that after
    // adds has already begun the next fade, which is why Heart[1] is checked against 0.99 and not
    // 1.
    after(kSlide + 0.5);
    EXPECT_EQ(panel->Heart[2]->Tint.a, 0);
    EXPECT_FLOAT_EQ(panel->Heart[2]->GetNode().AnchoredPosition.y, 10);
    EXPECT_GT(panel->Heart[1]->Tint.a, 0.99f) << "the next heart waits for the first";
    advance(0.5 - 0.02);
    EXPECT_GT(panel->Heart[1]->Tint.a, 0);
    EXPECT_EQ(panel->Heart[0]->Tint.a, 1);
    after(0.02 + 0.5);
    EXPECT_EQ(shownHearts(), 0);
    EXPECT_EQ(panel->Heart[0]->Tint.a, 0);
}

TEST_F(StatsPanelTest, GainedHeartsComeAMomentApart) {
    life().Heart = 1;
    build();
    life().Heart = 3;
    panel->AnimateToStoreValue();
    // Gained hearts become fully visible 0.2 s apart: still one at 0.18 s, two at 0.2 s and three
    // at 0.4 s.
    after(kSlide + 0.2 - 0.02);
    EXPECT_EQ(shownHearts(), 1);
    after(0.02);
    EXPECT_EQ(shownHearts(), 2);
    EXPECT_FLOAT_EQ(panel->Heart[1]->GetNode().AnchoredPosition.y, 0);
    after(0.2);
    EXPECT_EQ(shownHearts(), 3);
}

TEST_F(StatsPanelTest, MoneyCountsUpAThousandInHalfASecond) {
    life().Money = 0;
    build();
    life().Money = 1000;
    panel->AnimateToStoreValue();
    after(kSlide + 0.25);
    const int half = std::stoi(panel->Money->Value);
    EXPECT_GT(half, 0);
    // Half way only the range is checked, so the count may ease in or out as long as it reaches
    // 1000 on time.
    EXPECT_LT(half, 1000);
    after(0.25);
    EXPECT_EQ(panel->Money->Value, "1000");
}

TEST_F(StatsPanelTest, TheEnergyNumberShowsTheEnergyOnceTheGaugeStops) {
    // The percentages below depend on this maximum: 30 of 50 is 60%, and a full gauge starts at
    // 100. Once the gauge stops, the label must switch from 60 to the energy itself, 30.
    ASSERT_EQ(level.MaxEnergy({}), 50);
    build();
    life().Energy = 30;
    panel->AnimateToStoreValue();
    // Moving, the number is the gauge's percentage: from 100 down to 60, in 0.8 s.
    after(kSlide + 0.4);
    const int moving = std::stoi(panel->EnergyText->Value);
    EXPECT_GT(moving, 60);
    EXPECT_LT(moving, 100);
    EXPECT_TRUE(panel->EnergySE->IsPlaying());
    after(0.4);
    EXPECT_FLOAT_EQ(panel->Energy->FillAmount, 0.6f);
    EXPECT_EQ(panel->EnergyText->Value, "30") << "left at the percentage";
    EXPECT_FALSE(panel->EnergySE->IsPlaying());
}

TEST_F(StatsPanelTest, SectionsOpenOneAtATime) {
    // Level 3 gives three skills to list, and the two relics and two body weapons give two entries
    // each, so the child counts below tell which section is open.
    run.UserRecord.Hero[0] = level.Hero.ExpTable[0] + level.Hero.ExpTable[1];  // level 3
    run.PlayerRecord.Relic = {1, 2};
    run.PlayerRecord.Weapon.Body = {0, 3};
    build();
    drawer->Open(true);
    after(kSlide);
    const std::string params = "Drawer/Panel/Scroll/Params/";
    // An opened section moves the rows below it, so the layout is refreshed before the click looks
    // for its target. The frame afterwards lets the change take effect before the children are
    // counted.
    auto tap = [&](const std::string& row) {
        Node& node = driver.Get(params + row);
        driver.Layout();
        EXPECT_TRUE(driver.Click(node)) << row;
        driver.Frame();
    };
    // Arrows are compared by texture with the panel's own up arrow, which marks an open section.
    const Sprite& up = panel->ArrowUp;

    tap("SkillRow");
    EXPECT_EQ(panel->Expands().size(), 3u);
    EXPECT_EQ(panel->ExpandSkill->ChildCount(), 3u);
    EXPECT_EQ(panel->SkillArrow->Picture.Tex, up.Tex);
    tap("SkillRow");
    EXPECT_TRUE(panel->Expands().empty());
    EXPECT_EQ(panel->ExpandSkill->ChildCount(), 0u);
    EXPECT_NE(panel->SkillArrow->Picture.Tex, up.Tex);

    tap("SkillRow");
    tap("RelicLayout");
    EXPECT_EQ(panel->ExpandSkill->ChildCount(), 0u);
    EXPECT_EQ(panel->ExpandRelic->ChildCount(), 2u);
    EXPECT_NE(panel->SkillArrow->Picture.Tex, up.Tex);
    EXPECT_EQ(panel->RelicArrow->Picture.Tex, up.Tex);

    panel->Body->OnClick();
    driver.Frame();
    EXPECT_EQ(panel->ExpandRelic->ChildCount(), 0u);
    EXPECT_EQ(panel->Body->Expand->ChildCount(), 2u);

    // Closing the drawer folds the open section.
    drawer->close();
    // The body section is still open when the drawer closes, so an empty list after the slide
    // proves that closing folded it.
    after(kSlide);
    EXPECT_TRUE(panel->Expands().empty());
    EXPECT_EQ(panel->Body->Expand->ChildCount(), 0u);
    EXPECT_NE(panel->Body->Arrow->Picture.Tex, up.Tex);
}

}  // namespace
}  // namespace hd::test
