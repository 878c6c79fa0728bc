#pragma once
// The screen on which one day's story plays. One routine follows the turn machine from
// the story's first line to the end of the day: it types each text into the console and
// waits for the player's tap (or goes on by itself in skip mode), fades the inner curtain,
// changes the music and the background, animates the stats panel after gauge changes, and opens the
// dice check, the candy pick, the chest and the shop over a blurred still of the scene. Taps while
// a fade, an animation or a modal screen is pending do nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/PlayerSettings.h"
#include "context/ReadLines.h"
#include "engine/anim/Tween.h"
#include "engine/node/Signal.h"
#include "run/log/LogEntry.h"
#include "run/pick/StoryModal.h"
#include "turn/TurnMachine.h"
#include "ui/Screen.h"

namespace hd {

class AudioSource;

class ActorsPresenter;
class ConsolePresenter;
class Image;
class Routine;

class StoryPresenter : public Screen {
public:
    // Builds the story screen's template over parent; its modal screens (dice check,
    // picks, shop) open in modalLayer, above it and outside its own input guard.
    static StoryPresenter& Build(Node& parent, Node& modalLayer);

    Image* InnerCurtain = nullptr;
    Image* Bg = nullptr;
    // The picture the background leaves, fading out over the new one.
    Image* BgFade = nullptr;
    Image* Blur = nullptr;
    ConsolePresenter* ConsolePstr = nullptr;
    ActorsPresenter* ActorsPstr = nullptr;
    Node* ModalLayer = nullptr;

    // Background, curtain and actors of the story (before the title lifts); the background
    // is the one in force where the story stands.
    void SetUp(const Story& story);
    // Starts playing the story the turn machine holds, from its first line.
    void StartStory(const Story& story);

    // The player's tap on the background (or Space / Enter).
    void OnBgClick();
    // The app bar's skip: text lines then go on as soon as they are typed (with read-line
    // skip, only lines read before; the first new line stops it).
    void ToggleSkip();
    // When a log is opened over the story.
    void StopSkip();
    bool Skip() const { return skip; }
    // A text is shown in full and waits for a tap.
    bool CanStartSkip() const { return canStartSkip; }
    // The dice checks played so far in this story, for the story log.
    const std::vector<LogCheck>& Checks() const { return checks; }
    // The stings of a failed check and of a lost heart; null until first played.
    const AudioSource* FailSting() const { return failSting.get(); }
    const AudioSource* HeartSting() const { return heartSting.get(); }

    // Takes up the player's settings again: typing pace, auto-advance, read-line skip.
    void ReadSettings();
    // Writes the lines read so far (the day's end does it by itself).
    void FlushReadLines();

    void OnSizeChanged() override;
    void OnDestroy() override;

private:
    // The one routine of the day.
    Routine play();
    // Types a text into the console; done when typed (a tap completes it at once).
    Routine type(std::string text);
    Routine typeLine(const Story::TextLine& line, bool emote);
    // Waits for the player's tap; skippable lines also go on in skip mode. With
    // auto-advance the tap comes by itself after the delay.
    Routine tap(bool skippable);
    // The tap that answers waitingTap, as the player's would (a click or auto-advance).
    void answerTap();
    Routine autoTap(int token);
    // Marks the text line as read; true when it was read on an earlier day.
    bool markRead(const Story::TextLine& line);
    // heartBefore: the heart gauge before the change, to hear a heart lost.
    Routine gaugeAnimation(int32_t heartBefore);
    Routine check(TurnStep step);
    Routine candyPick(TurnStep step);
    Routine chest(TurnStep step);
    Routine shop(TurnStep step);
    Routine fade(bool fadeIn);
    // A pick's or the shop's slide-in, with the blur fading in beside it.
    void slideOver(TweenPtr slideIn);
    // A relic that joined the player's relics shows on the stats panel.
    void showGained(bool grew, int32_t relic);
    void music(const std::string& name);
    // Behind the fallen curtain, and under reduced motion, the picture changes at once;
    // otherwise the old one fades out over the new.
    Routine background(const std::string& name);
    void playSting(std::unique_ptr<AudioSource>& source, const char* clip);
    void captureBlur();
    void refreshBlur();
    void recapture();
    std::string deathLine(LifeType cause) const;
    std::string heroName() const;
    std::string relicLine(const std::vector<int32_t>& relics) const;
    std::string rankUpLine(SpecType spec) const;
    std::string livingLine(int32_t cost) const;
    StoryModalSetup modalSetup() const;
    // An answer to the turn machine through the run controller (a save error shows).
    bool answer(const std::function<void()>& call);

    bool skip = false;
    bool canStartSkip = false;
    // What the routine waits for now.
    bool waitingTap = false;
    int tapToken = 0;
    PlayerSettings settings;
    ReadLines read;
    Signal<> tapped;
    Signal<> typed;
    bool blurShown = false;
    std::vector<LogCheck> checks;
    std::unique_ptr<AudioSource> failSting;
    std::unique_ptr<AudioSource> heartSting;
};

}  // namespace hd
