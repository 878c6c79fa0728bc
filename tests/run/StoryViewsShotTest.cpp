#include <gtest/gtest.h>

#include <filesystem>

#include "Fixture.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "run/story/ActorsPresenter.h"
#include "run/story/ConsolePresenter.h"
#include "run/story/EmoticonPresenter.h"
#include "story/TextManager.h"

namespace hd::test {
namespace {

// The longest kind of line the stories have, with a hero's name filled in.
const std::string kLong =
    "ツバキは番号の規則をすぐに見抜き、夕方前に書庫をすっかり片づけた。司書さんがお給金を"
    "はずんでくれた。";

TEST_F(ViewTest, ASpeakerTalksToAnotherHeroOnTheStage) {
    Node& bg = scene().Add("Bg");
    bg.Stretch();
    bg.AddComponent<Image>().Load("Bg/room");
    TextManager texts(driver.GetApp().Res().Reader());
    ActorsPresenter& actors = BuildActors(scene(), ConsoleTop());
    ConsolePresenter& console = BuildConsole(scene(), &texts);

    actors.Show({2}, 1);
    Story::TextLine line(kLong, 2, "<", "!?");
    actors.Emo(line);
    console.PushText(line);
    advance(0.4);
    console.StepPresentation();
    driver.Layout();

    // Nothing of the text is cut: every wrapped line fits the box.
    Text& body = *console.Body;
    float lines = static_cast<float>(body.Lines(body.GetNode().Size().x).size());
    EXPECT_LE(lines * body.Size * body.LineSpacing, body.GetNode().Size().y);
    // The stage stands clear above the console, on screen.
    Rect figure = actors.Actor(2)->WorldRect();
    Rect box = console.Console->WorldRect();
    EXPECT_GE(figure.Y, box.Top());
    EXPECT_LE(actors.EmoOf(2)->GetNode().WorldRect().Top(), 640);
    EXPECT_EQ(figure.H, 96);

    std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
    EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/story_console.png"));

    console.PushText(Story::TextLine(kLong, -1, "", ""));
    actors.Emo(Story::TextLine(kLong, -1, "", ""));
    console.StepPresentation();
    advance(0.1);
    EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/story_console_narration.png"));
}

}  // namespace
}  // namespace hd::test
