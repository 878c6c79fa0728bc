#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ModalFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Text.h"
#include "run/check/DiceCheckPresenter.h"
#include "run/check/WeaponPresenter.h"
#include "support/CrowdedTexts.h"

namespace hd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Weapon relics 65, 66 and 37 in the row (37 also moves the gauges); 5 acts on gauges only.
const std::vector<int32_t> kRelics = {65, 66, 37, 5};

class DiceCheckTest : public ModalTest {
protected:
    // Opens a check of three dice whose faces come from faces, and whose last die brings
    // effects.
    DiceCheckPresenter& open(std::vector<int32_t> faces, std::vector<RelicEffect> effects,
                             std::vector<int32_t> dice = {0, 3, 0}) {
        check = &BuildDiceCheck(scene(), setup());
        check->Check(
            SpecType::body, 12, dice, kRelics,
            [this, faces, effects, n = dice.size()] {
                RollDiceResult r{faces.at(rolls.size()), std::nullopt};
                rolls.push_back(r.Roll);
                if (rolls.size() == n)
                    r.RelicEffects = effects;
                return r;
            },
            [this](std::vector<int32_t> relics) {
                reported = relics;
                destroyedWhenReported = check->GetNode().Destroyed();
                // The check is gone right after: what it showed is read now.
                sumWhenReported = shownSum();
            });
        return *check;
    }
    // Whether the tap rolled a die.
    bool tap() {
        const size_t before = rolls.size();
        driver.Click("DiceCheck");
        return rolls.size() > before;
    }
    int32_t shownSum() const { return std::stoi(check->RollNum->Value); }
    // A full row of eleven dice whose last brings two relics into play, as far as the
    // relics' pop; shots on the way when named.
    void rollAFullRow(const char* rolling = nullptr, const char* popped = nullptr) {
        open({6, 2, 5, 3, 6, 4, 1, 6, 2, 5, 4}, {{65, 3}, {37, 2}},
             {0, 3, 5, 0, 2, 1, 0, 4, 0, 3, 0});
        after(DiceCheckPresenter::DiceAt);
        tap();
        tap();
        tap();
        advance(0.05);
        if (rolling)
            shoot(rolling);
        for (int i = 0; i < 8; ++i)
            tap();
        after(0.5 + 0.25);
        if (popped)
            shoot(popped);
    }

    DiceCheckPresenter* check = nullptr;
    std::vector<int32_t> rolls;
    std::optional<std::vector<int32_t>> reported;
    bool destroyedWhenReported = false;
    int32_t sumWhenReported = 0;
};

TEST_F(DiceCheckTest, TapsDoNothingUntilTheDiceShowAfterTwoAndAHalfSeconds) {
    open({2, 4, 6}, {});
    EXPECT_EQ(check->Title->Value, "体力の判定");
    EXPECT_EQ(check->GoalNum->Value, "12");
    EXPECT_EQ(check->RollNum->Value, "0");
    advance(0.4);
    EXPECT_FALSE(tap());
    advance(0.7);  // 1.1 s: the header shows, the score not yet
    EXPECT_EQ(check->Header->Alpha, 1);
    EXPECT_EQ(check->Score->Alpha, 0);
    advance(1.35);  // 2.45 s
    EXPECT_EQ(check->Score->Alpha, 1);
    EXPECT_FALSE(tap());
    check->OnClick();
    EXPECT_THAT(rolls, IsEmpty());
    advance(0.1);
    EXPECT_EQ(check->WeaponGroup->Alpha, 1);
    EXPECT_TRUE(check->Weapon->RollSound().IsPlaying());
    EXPECT_TRUE(tap());
    EXPECT_THAT(rolls, ElementsAre(2));
    EXPECT_FALSE(check->Weapon->RollSound().IsPlaying());
}

TEST_F(DiceCheckTest, ThreeDiceThenTwoActingRelicsPopInRowOrderAndReportTheGaugeOnes) {
    // The rules list 37 before 65; the row shows 65 first, so 65 pops first.
    open({2, 5, 4}, {{37, 4}, {65, 2}});
    WeaponPresenter& row = *check->Weapon;
    ASSERT_THAT(row.RelicIDs(), ElementsAre(65, 66, 37));
    after(DiceCheckPresenter::DiceAt);

    EXPECT_TRUE(tap());
    EXPECT_EQ(row.ShownFace(0), 2);
    advance(0.5);  // the others spin, the committed die keeps its face
    EXPECT_EQ(row.ShownFace(0), 2);
    EXPECT_TRUE(tap());
    EXPECT_EQ(rolls.size(), 2u);
    EXPECT_FALSE(row.Done());
    EXPECT_TRUE(tap());
    EXPECT_THAT(rolls, ElementsAre(2, 5, 4));
    EXPECT_EQ(row.ShownFace(1), 5);
    EXPECT_EQ(row.ShownFace(2), 4);
    EXPECT_EQ(shownSum(), 11);

    // Closing: further taps roll nothing.
    EXPECT_FALSE(tap());
    after(0.5 + 0.19);
    EXPECT_EQ(shownSum(), 11);
    EXPECT_EQ(row.RelicSound(0).Clip()->Path(), "Sound/step_3");
    after(0.02);  // 0.2 s into the first pop
    EXPECT_EQ(shownSum(), 13);
    after(0.37);
    EXPECT_EQ(shownSum(), 13);
    after(0.02);  // 0.4 s later
    EXPECT_EQ(shownSum(), 17);
    EXPECT_EQ(row.RelicSound(2).Clip()->Path(), "Sound/step_4");
    // The relic without an effect stays still and silent.
    EXPECT_EQ(row.RelicIcon(1).Scale.x, 1);
    EXPECT_EQ(row.RelicSound(1).Clip(), nullptr);

    after(0.2 + 1 + 1 - 0.05);
    EXPECT_FALSE(reported);
    after(0.06);
    ASSERT_TRUE(reported);
    EXPECT_THAT(*reported, ElementsAre(37));
    EXPECT_TRUE(destroyedWhenReported);
    EXPECT_FLOAT_EQ(blur().Tint.a, 0);
    EXPECT_EQ(sumWhenReported, 17);
}

TEST_F(DiceCheckTest, WithoutActingRelicsTheCloseStillWaitsBeforeFadingAndReportsNothing) {
    open({1}, {}, {0});
    after(DiceCheckPresenter::DiceAt);
    EXPECT_TRUE(tap());
    after(1.5 - 0.02);
    EXPECT_FLOAT_EQ(check->Background->Tint.a, DiceCheckPresenter::VeilAlpha);
    EXPECT_EQ(check->Header->Alpha, 1);
    after(0.04);
    EXPECT_EQ(check->Header->Alpha, 0);
    EXPECT_LT(check->Background->Tint.a, DiceCheckPresenter::VeilAlpha);
    after(1 - 0.04);
    EXPECT_FALSE(reported);
    after(0.02);
    ASSERT_TRUE(reported);
    EXPECT_THAT(*reported, IsEmpty());
    EXPECT_EQ(sumWhenReported, 1);
}

TEST_F(DiceCheckTest, TheBackKeyNeitherCancelsTheCheckNorReachesTheScreenBelow) {
    int storyBacks = 0;
    BackState::Shared().Push([&] { ++storyBacks; });
    open({3, 3, 3}, {});
    BackState::Shared().Invoke();
    after(DiceCheckPresenter::DiceAt);
    BackState::Shared().Invoke();
    tap();
    tap();
    tap();
    BackState::Shared().Invoke();
    EXPECT_EQ(storyBacks, 0);
    after(3);
    ASSERT_TRUE(reported);
    BackState::Shared().Invoke();  // the check gave its entry up
    EXPECT_EQ(storyBacks, 1);
}

TEST_F(DiceCheckTest, TheRowHoldsTheLargestWeaponOfARun) {
    // One die to start, one per spec level above the first (nine), one from a relic.
    EXPECT_EQ(WeaponPresenter::LargestWeapon(level), 11);
    EXPECT_GE(DiceCheckPresenter::DieSlots, 11);
    try {
        BuildDiceCheck(scene(), setup(), 10);
        FAIL() << "a row of ten slots was built";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("DiceCheck template"));
    }
    EXPECT_THROW(open({1}, {}, std::vector<int32_t>(13, 0)), std::length_error);
}

TEST_F(DiceCheckTest, ScreenshotMidRollWithRelics) {
    rollAFullRow("dice_check_rolling", "dice_check_relic_pop");
}

TEST_F(DiceCheckTest, AtTheLargestTextTheSumsAndTheRelicsBonusesKeepInside) {
    applyLargestText();
    rollAFullRow();
    EXPECT_EQ(crowdedShot(driver, check->GetNode(), "large_dice_check"), "");
}

}  // namespace
}  // namespace hd::test
