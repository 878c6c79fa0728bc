// The accessibility looks on the run's screens: at the largest text scale no shown text
// runs out of its box or into a sibling's, reduced motion shortens the curtain, and high
// contrast marks every training or work card and every die with its ability's letter.
#include <filesystem>

#include "RunSceneFixture.h"
#include "engine/widget/Text.h"
#include "run/MainPresenter.h"
#include "run/OuterCurtainPresenter.h"
#include "run/SpecMarks.h"
#include "run/result/ResultHeroPresenter.h"
#include "run/result/ResultScoreItem.h"
#include "run/result/ResultScorePresenter.h"
#include "story/MainTextMaster.h"
#include "support/CrowdedTexts.h"
#include "ui/AccessLook.h"

namespace hd::test {
namespace {

// Adds only the screenshot helper to the run's fixture. A test sets its look before it builds the
// screen it measures, so the boxes are laid out under that look.
class AccessTest : public RunSceneTest {
protected:
    // The folder is created first because a clean build tree has none. A shot that fails marks the
    // test as failed but lets it go on to its later checks.
    void shot(const char* name) {
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
        EXPECT_TRUE(driver.Screenshot(std::string(HD_BINARY_DIR "/artefacts/") + name));
    }
};

TEST_F(AccessTest, AtTheLargestScaleTheChurchAndTheStoryKeepTheirWordsInside) {
    // The values are the text scale, reduced motion and high contrast, in that order: here 1.5
    // times the size, full motion, contrast on.
    AccessLook::Apply({1.5f, false, true});
    start(
        "text 0 今日はどこへ行こうかな。少し長めの台詞で、折り返しても箱からはみ出さないか見る。");
    driver.Layout();
    // An empty result means that no text is crowded. Comparing with "" rather than asking for a
    // bool prints whatever was found when the check fails. The layout above has to run first, so
    // that the boxes are measured where they really stand.
    EXPECT_EQ(crowdedTexts(driver.Get("Main/View/Story")), "");
    shot("access_story_150.png");
    ASSERT_TRUE(waitFor(TurnStepKind::text));
}

TEST_F(AccessTest, HighContrastLettersEverySpecCardAndBigLettersStayInTheirCards) {
    AccessLook::Apply({1.5f, false, true});
    openReal(7, [](const Level&, UserState&, SingleGameState&) {});
    ASSERT_TRUE(waitForHand());
    driver.Layout();
    Node& church = driver.Get("Main/View/Church");
    EXPECT_EQ(crowdedTexts(church), "");
    const MainTextMaster& text = run().Text().Main();
    Node& hand = driver.Get("Main/View/Church/View/Content/Deck/Current");
    for (size_t i = 0; i < hand.ChildCount(); ++i) {
        Node& card = hand.Child(i);
        EXPECT_NE(card.Find("Outline"), nullptr) << card.Name;
        if (Node* badge = card.Find("Badge")) {
            std::string letter = badge->Find("Mark")->Get<Text>()->Value;
            // The letter only has to belong to some ability here; which cards carry a badge at all
            // is settled after this block.
            bool isSpec = false;
            for (SpecType s : AllSpecs)
                isSpec = isSpec || letter == SpecLetter(text, s);
            EXPECT_TRUE(isSpec) << letter;
        }
        // Training and work cards carry their ability's letter, the others none.
        const std::string name = card.Find("Label")->Get<Text>()->Value;
        // The card's kind is told by the label it shows. Comparing the two bools catches both a
        // missing badge on an ability card and a stray badge on another one.
        const bool spec = name == text.Card.Visual || name == text.Card.Body ||
                          name == text.Card.Intel || name == text.Card.Luck ||
                          name == text.Card.Work;
        EXPECT_EQ(card.Find("Badge") != nullptr, spec) << name;
    }
    shot("access_church_150_contrast.png");
}

TEST_F(AccessTest, AtTheLargestScaleTheSettingsKeepTheirChoicesInside) {
    applyLargestText();
    openReal(7, [](const Level&, UserState&, SingleGameState&) {});
    ASSERT_TRUE(waitForHand());
    ASSERT_TRUE(tap("Main/Bar/Appbar/Root/Row/Menu"));
    advance(0.2);
    // Entries count from 0, so this is the fifth. The short wait before it gives the menu time to
    // open, the one after it does the same for the settings.
    ASSERT_TRUE(tap("Main/Bar/Appbar/OverflowMenu/Menu/Item4"));
    advance(0.3);
    EXPECT_EQ(crowdedShot(driver, driver.Get("Main/Overlay/Settings"), "large_settings"), "");
}

// A run given up with the longest mission names met, through the three result screens.
TEST_F(AccessTest, AtTheLargestScaleTheThreeResultsKeepTheirWordsInside) {
    applyLargestText();
    openReal(7, [](const Level&, UserState&, SingleGameState& run) {
        // Missions 15 and 12 are looked up by id on the score screen further down, so both places
        // have to change together.
        run.Player.Relic = {3, 8, 9, 10, 46, 47, 48};
        run.MissionFlag[15] = 2;
        run.MissionFlag[12] = 1;
    });
    ASSERT_TRUE(waitForHand());
    driver.GetApp().SceneRoot()->FindTag(RunController::Tag)->Get<MainPresenter>()->Resign();
    advance(ResultPresenter::RevealSeconds + 0.05);
    EXPECT_EQ(crowdedShot(driver, driver.Get("Main/Overlay/Result/Root"), "large_result"), "");
    ASSERT_TRUE(tap(resultNext));
    auto& score = *driver.Get("Main/Overlay/Result/ResultScore").Get<ResultScorePresenter>();
    // Runs frame by frame until the score lets the player go on. The bound of ten seconds keeps a
    // button that stays off from hanging the test.
    for (double t = 0; t < 10 && !score.NextButton->Interactable; t += Headless::Step)
        frame();
    EXPECT_EQ(crowdedShot(driver, score.GetNode(), "large_result_score"), "");
    // The longest names grow their rows rather than shrink in them.
    for (int32_t id : {15, 12}) {
        ASSERT_NE(score.Item(id), nullptr) << id;
        Text& name = *score.Item(id)->Name;
        // The bound sits a little under one and a half times the size: a name of Size 20 has to be
        // drawn at 29 or more.
        EXPECT_GE(name.DrawnSize(), 1.45f * name.Size) << name.Value;
    }
    ASSERT_TRUE(tap(scoreNext));
    advance(4);
    EXPECT_EQ(
        crowdedShot(driver, driver.Get("Main/Overlay/Result/ResultHero"), "large_result_hero"), "");
}

TEST_F(AccessTest, ReducedMotionShortensTheCurtainButKeepsItsHold) {
    openReal(7, [](const Level&, UserState&, SingleGameState&) {});
    ASSERT_TRUE(waitForHand());
    MusicPlayer& music = run().Bgm();
    const MainTextMaster& text = run().Text().Main();
    // Builds a new curtain under the given look and reads the length of its tween without playing
    // it. The curtain is destroyed again, so the second measurement does not find the first one
    // still in the scene.
    auto length = [&](bool reduced) {
        AccessLook::Apply({1, reduced, false});
        auto& curtain = OuterCurtainPresenter::Build(driver.Get("Main"), music, text);
        double seconds = curtain.ShowTitle("t", false, [] {})->Duration();
        curtain.GetNode().Destroy();
        return seconds;
    };
    // The reduced length is taken last on purpose: its look is still applied when the motion
    // factor is read at the end.
    double plain = length(false), reduced = length(true);
    EXPECT_LT(reduced, plain);
    EXPECT_GE(reduced, OuterCurtainPresenter::HoldSeconds);
    EXPECT_DOUBLE_EQ(driver.GetApp().Tweens().MotionFactor, AccessLook::ReducedMotionFactor);
}

}  // namespace
}  // namespace hd::test
