// The accessibility looks on the run's screens: at the largest text scale no shown text
// runs out of its box or into a sibling's, reduced motion shortens the curtain, and high
// contrast marks every training or work card and every die with its ability's letter.
#include <filesystem>
#include <vector>

#include "RunSceneFixture.h"
#include "run/OuterCurtainPresenter.h"
#include "run/SpecMarks.h"
#include "story/MainTextMaster.h"
#include "ui/AccessLook.h"

namespace hd::test {
namespace {

// Where a text's words are drawn: its laid-out extent placed in its box by its alignment.
Rect inkOf(Text& t) {
    Rect box = t.GetNode().WorldRect();
    Vec2 scale = t.GetNode().WorldScale();
    Vec2 size = t.LaidOutSize();
    float w = size.x * scale.x, h = size.y * scale.y;
    return {box.X + (box.W - w) * AlignX(t.Alignment),
            box.Top() - (box.H - h) * AlignY(t.Alignment) - h, w, h};
}

void shownTexts(Node& n, std::vector<Text*>& out) {
    if (!n.ActiveInHierarchy() || n.Destroyed())
        return;
    if (Text* t = n.Get<Text>(); t && !t->Value.empty() && t->Tint.a > 0)
        out.push_back(t);
    for (size_t i = 0; i < n.ChildCount(); ++i)
        shownTexts(n.Child(i), out);
}

// Every shown text under root that overflows its box, or whose words cross a sibling
// text's, by more than slack units; one line each, empty when all fit.
std::string crowdedTexts(Node& root, float slack = 1) {
    std::vector<Text*> texts;
    shownTexts(root, texts);
    std::string out;
    for (Text* t : texts) {
        Rect box = t->GetNode().WorldRect(), ink = inkOf(*t);
        bool wide = box.W > 0 && ink.W > box.W + slack;
        bool high = box.H > 0 && ink.H > box.H + slack;
        if (wide || high)
            out += t->GetNode().Name + " \"" + t->Value + "\" overflows its box (" +
                   std::to_string(ink.W) + "x" + std::to_string(ink.H) + " in " +
                   std::to_string(box.W) + "x" + std::to_string(box.H) + ")\n";
        for (Text* o : texts) {
            if (o <= t || o->GetNode().Parent() != t->GetNode().Parent())
                continue;
            Rect both = ink.Intersect(inkOf(*o));
            if (both.W > slack && both.H > slack)
                out += t->GetNode().Name + " crosses " + o->GetNode().Name + "\n";
        }
    }
    return out;
}

class AccessTest : public RunSceneTest {
protected:
    ~AccessTest() override { AccessLook::Apply({}); }
    void shot(const char* name) {
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
        EXPECT_TRUE(driver.Screenshot(std::string(HD_BINARY_DIR "/artefacts/") + name));
    }
};

TEST_F(AccessTest, AtTheLargestScaleTheChurchAndTheStoryKeepTheirWordsInside) {
    AccessLook::Apply({1.5f, false, true});
    start(
        "text 0 今日はどこへ行こうかな。少し長めの台詞で、折り返しても箱からはみ出さないか見る。");
    driver.Layout();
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
            bool isSpec = false;
            for (SpecType s : AllSpecs)
                isSpec = isSpec || letter == SpecLetter(text, s);
            EXPECT_TRUE(isSpec) << letter;
        }
        // Training and work cards carry their ability's letter, the others none.
        const std::string name = card.Find("Label")->Get<Text>()->Value;
        const bool spec = name == text.Card.Visual || name == text.Card.Body ||
                          name == text.Card.Intel || name == text.Card.Luck ||
                          name == text.Card.Work;
        EXPECT_EQ(card.Find("Badge") != nullptr, spec) << name;
    }
    shot("access_church_150_contrast.png");
}

TEST_F(AccessTest, ReducedMotionShortensTheCurtainButKeepsItsHold) {
    openReal(7, [](const Level&, UserState&, SingleGameState&) {});
    ASSERT_TRUE(waitForHand());
    MusicPlayer& music = run().Bgm();
    const MainTextMaster& text = run().Text().Main();
    auto length = [&](bool reduced) {
        AccessLook::Apply({1, reduced, false});
        auto& curtain = OuterCurtainPresenter::Build(driver.Get("Main"), music, text);
        double seconds = curtain.ShowTitle("t", false, [] {})->Duration();
        curtain.GetNode().Destroy();
        return seconds;
    };
    double plain = length(false), reduced = length(true);
    EXPECT_LT(reduced, plain);
    EXPECT_GE(reduced, OuterCurtainPresenter::HoldSeconds);
    EXPECT_DOUBLE_EQ(driver.GetApp().Tweens().MotionFactor, AccessLook::ReducedMotionFactor);
}

}  // namespace
}  // namespace hd::test
