/*
 * Tests the row of heroes on the story screen and the emoticon balloons over their heads. Show
 * sets up the row and has to come first, since it decides which heroes have a balloon to ask for.
 * A story line then goes through Emo, which picks the speaker's balloon and hides another's, while
 * some tests call Parse on one balloon directly. From there only time moves the pictures, so the
 * tests step the driver's clock and read the frame from the picture's place in its sheet.
 */
#include "run/story/ActorsPresenter.h"

#include <gtest/gtest.h>

#include <vector>

#include "Fixture.h"
#include "engine/widget/Image.h"
#include "run/story/EmoticonPresenter.h"

namespace hd::test {
namespace {

class ActorsTest : public ViewTest {
protected:
    // The base class has loaded the bare scene by the time this initializer runs, so scene() is
    // ready to build in.
    ActorsTest() : actors(BuildActors(scene(), 180)) {}

    // The frame an image shows, as its sheet position.
    static int frameOf(const Image& image, int frameWidth = 32) {
        // Frames lie side by side in the sheet: x = 64 at a width of 32 is frame 2.
        return image.Picture.Source.x / frameWidth;
    }
    Story::TextLine line(int hero, const std::string& balloon, const std::string& emoticon) {
        return Story::TextLine("……", hero, balloon, emoticon);
    }

    ActorsPresenter& actors;
};

TEST_F(ActorsTest, ThePlayersHeroStandsFirstAndEveryHeroOnce) {
    // The player's hero 1 moves to the front, then 3 and 2 follow in the order given, and the
    // second 3 is dropped.
    actors.Show({3, 1, 3, 2}, 1);
    EXPECT_EQ(actors.Order(), (std::vector<int>{1, 3, 2}));
    EXPECT_TRUE(actors.Actors->ActiveSelf());
    ASSERT_EQ(actors.Actors->ChildCount(), 3u);
    EXPECT_EQ(&actors.Actors->Child(0), actors.Actor(1));
    // The figure is the standing frame of the hero's walking sheet.
    EXPECT_EQ(frameOf(*actors.Actor(2)->Get<Image>()), ActorsPresenter::FigureFrame);
    EXPECT_NE(actors.EmoOf(3), nullptr);
    EXPECT_FALSE(actors.EmoOf(3)->Shown());
}

TEST_F(ActorsTest, AnEmptyEmoticonKeepsTheSpeakersBalloonAnotherSpeakerHidesIt) {
    actors.Show({2}, 1);
    actors.Emo(line(1, "<", "!"));
    EXPECT_TRUE(actors.EmoOf(1)->Shown());
    actors.Emo(line(1, "<", ""));
    EXPECT_TRUE(actors.EmoOf(1)->Shown());
    EXPECT_TRUE(actors.EmoOf(1)->Animating());
    actors.Emo(line(2, "(", "?"));
    EXPECT_FALSE(actors.EmoOf(1)->Shown());
    EXPECT_TRUE(actors.EmoOf(2)->Shown());
    // The code "-" hides the balloon even though the speaker stays the same, unlike an empty code.
    actors.Emo(line(2, "<", "-"));
    EXPECT_FALSE(actors.EmoOf(2)->Shown());
    actors.Emo(line(1, "<", "!"));
    actors.Emo(line(-1, "", ""));  // narration
    EXPECT_FALSE(actors.EmoOf(1)->Shown());
}

TEST_F(ActorsTest, TheBalloonOpensThenTheEmoticonLoopsOnWaitsThatLetTheLoopSleep) {
    // The player's hero stands there even with an empty list, so EmoOf(1) can be dereferenced.
    actors.Show({}, 1);
    EmoticonPresenter& emo = *actors.EmoOf(1);
    emo.Parse(EmoticonPresenter::talkKey, "!");
    // Balloon frame i with the emoticon one frame behind, 0.05 s each.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frameOf(*emo.Balloon), i);
        EXPECT_EQ(frameOf(*emo.Icon), std::max(i - 1, 0));
        after(EmoticonPresenter::OpenSeconds);
    }
    // Then the looping sheet, 0.1 s a frame, round and round.
    std::vector<int> loop;
    for (int j = 0; j < 6; ++j) {
        loop.push_back(frameOf(*emo.Icon));
        after(EmoticonPresenter::LoopSeconds);
    }
    EXPECT_EQ(loop, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    driver.Turn();
    driver.Turn();
    EXPECT_GT(driver.Sleeps().back(), 0.05);
}

TEST_F(ActorsTest, AThoughtTakesTheThinkBalloon) {
    actors.Show({}, 1);
    EmoticonPresenter& emo = *actors.EmoOf(1);
    emo.Parse(EmoticonPresenter::thinkKey, "...");
    auto think = driver.GetApp().Res().LoadSheet(EmoticonPresenter::ThinkBalloonPath);
    EXPECT_EQ(emo.Balloon->Picture.Tex, think->Frames[0].Tex);
    emo.Parse("anything else", "...");
    EXPECT_NE(emo.Balloon->Picture.Tex, think->Frames[0].Tex);
}

TEST_F(ActorsTest, AnUnknownCodeFreezesTheBalloonOnItsLastFrame) {
    actors.Show({}, 1);
    EmoticonPresenter& emo = *actors.EmoOf(1);
    emo.Parse("<", "!");
    // The opening takes 0.2 s, so 0.35 s is inside the loop on its second frame; a restart would
    // show as a jump back to the first.
    after(0.35);
    Sprite icon = emo.Icon->Picture;
    Sprite balloon = emo.Balloon->Picture;
    emo.Parse("<", "no such code");
    EXPECT_FALSE(emo.Animating());
    advance(1);
    EXPECT_TRUE(emo.Shown());
    EXPECT_EQ(emo.Icon->Picture.Source.x, icon.Source.x);
    EXPECT_EQ(emo.Icon->Picture.Tex, icon.Tex);
    EXPECT_EQ(emo.Balloon->Picture.Source.x, balloon.Source.x);
}

TEST_F(ActorsTest, EveryCodeOfTheTableHasItsPictures) {
    EXPECT_EQ(EmoticonPresenter::IconTable().size(), 13u);
    EXPECT_EQ(EmoticonPresenter::IconPath(false, 9), "Emoticon/tamsel-emote_t1_009");
    actors.Show({}, 1);
    for (const auto& [code, number] : EmoticonPresenter::IconTable()) {
        SCOPED_TRACE(code);
        // The wait after each code outlasts the 0.2 s opening, so its looping pictures are reached
        // too.
        EXPECT_NO_THROW(actors.EmoOf(1)->Parse("<", code));  // strict: a missing one throws
        advance(0.3);
    }
}

}  // namespace
}  // namespace hd::test
