/*
 * Plays the turn machine's steps on the story screen. The play routine reads the current step,
 * shows it as its kind asks and moves the machine on, until the day or the run ends. Texts go to
 * the console and then wait in tap, which a tap, the auto-advance or the start of skipping
 * releases through the tapped signal. Checks and picks open a screen on ModalLayer over a blurred
 * still of the story, wait for its callback and hand the result to the machine. Build has to come
 * first, then SetUp, then StartStory.
 */
#include "run/story/StoryPresenter.h"

#include <algorithm>

#include "context/GameContext.h"
#include "context/Store.h"
#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/node/NodeTweens.h"
#include "engine/routine/Awaits.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "run/MainPresenter.h"
#include "run/PresenterExtension.h"
#include "run/RunController.h"
#include "run/check/DiceCheckPresenter.h"
#include "run/drawer/MainDrawerPresenter.h"
#include "run/menu/Hints.h"
#include "run/pick/CandyPickPresenter.h"
#include "run/pick/RelicPickPresenter.h"
#include "run/pick/ShopPresenter.h"
#include "run/story/ActorsPresenter.h"
#include "run/story/ConsolePresenter.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "ui/AccessLook.h"

namespace hd {

using namespace PresenterExtension;

namespace {

constexpr double kMusicFade = 0.5;
constexpr double kCurtainFade = 1.0;
constexpr double kBgFade = 0.3;
constexpr double kCheckBlurFade = 0.5;
constexpr double kPickBlurFade = 0.2;

// The script line of a text line of the story, which stays put across plays.
int32_t scriptLineOf(const Story& story, const Story::TextLine& line) {
    // Lines are matched by address, not by content, so two lines with the same words stay apart.
    // The caller has to pass the story's own object; a copy gives -1.
    const auto& lines = story.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].get() == &line)
            return story.ScriptLine(i);
    }
    return -1;
}

// The machine takes a place in the offers, while the pick screens report an id: in {7, 3, 9} the
// id 9 gives 2. An id that isn't offered gives the size of the list, one past the last valid
// place.
size_t indexOf(const std::vector<int32_t>& offers, int32_t id) {
    auto it = std::find(offers.begin(), offers.end(), id);
    return static_cast<size_t>(it - offers.begin());
}

}  // namespace

StoryPresenter& StoryPresenter::Build(Node& parent, Node& modalLayer) {
    Node& root = parent.Add("Story");
    root.Stretch();
    auto& self = root.AddComponent<StoryPresenter>();
    self.ModalLayer = &modalLayer;
    // The whole screen is the background the player taps; Space and Enter tap it too.
    auto& background = root.AddComponent<Button>([&self] { self.OnBgClick(); });
    background.KeyboardClick = true;
    background.PressedTint = Color::White();
    root.AddComponent<Image>(Color::Black());

    // The picture covers the area above the console, cut at the sides rather than stretched.
    Node& area = root.Add("BgArea");
    area.SetAnchors({0, 0}, {1, 1});
    area.Stretch({0, 0, 0, 0});
    area.ClipChildren = true;
    Node& bg = area.Add("Bg");
    // Only a starting size, in the picture's 3 : 2; OnSizeChanged fits it to the real area.
    bg.Place({0.5f, 1}, {0, 0}, {App::LayoutWidth, App::LayoutWidth * 2 / 3});
    self.Bg = &bg.AddComponent<Image>();
    self.Bg->CatchClicks = false;
    Node& fading = bg.Add("BgFade");
    fading.Stretch();
    self.BgFade = &fading.AddComponent<Image>(Color{1, 1, 1, 0});
    self.BgFade->CatchClicks = false;

    self.ActorsPstr = &BuildActors(root, ConsoleTop());
    // No names yet: SetUp hands the console its texts, and until then a speaker's name would stay
    // empty.
    self.ConsolePstr = &BuildConsole(root, nullptr);

    Node& curtain = root.Add("InnerCurtain");
    curtain.Stretch();
    self.InnerCurtain = &curtain.AddComponent<Image>(Color{0, 0, 0, 0});
    self.InnerCurtain->CatchClicks = false;

    Node& blur = root.Add("Blur");
    blur.Stretch();
    self.Blur = &blur.AddComponent<Image>(Color{1, 1, 1, 0});
    self.Blur->CatchClicks = false;
    return self;
}

void StoryPresenter::SetUp(const Story& story) {
    // Picture, curtain and actor are all taken from where the story stands now, so the screen
    // matches a story that is already under way as well as a fresh one.
    Bg->Load("Bg/" + story.CurrentBackground());
    Bg->PreserveAspect = false;
    InnerCurtain->Tint = story.Curtain() ? Color::Black() : Color{0, 0, 0, 0};
    ConsolePstr->Texts = &textMgr(node());
    ActorsPstr->Show(story.Actor(), gameCtx(node())->User().CurrentHero);
    OnSizeChanged();
}

void StoryPresenter::StartStory(const Story&) {
    // Settings and read lines have to be in place before play starts, since its first text already
    // uses the pace, the auto-advance and the read marks.
    ReadSettings();
    try {
        read = ReadLines::Load();
    } catch (const StoreError&) {
        // A damaged file of read lines only costs the read-line skip its memory.
        read = {};
    }
    // The turn machine steps the story; the console only types and keeps the log.
    StartRoutine(play());
}

void StoryPresenter::OnSizeChanged() {
    // The background covers its area at the picture's proportions (3 : 2).
    if (Bg) {
        Node& area = *Bg->GetNode().Parent();
        const Vec2 size = area.Size();
        // Takes the larger of the area's width and the width its height calls for. An area of 360
        // x 300 gives 450 x 300, with 90 of the width cut off; 360 x 200 gives 360 x 240, with 40
        // of the height cut off.
        const float width = std::max(size.x, size.y * 1.5f);
        Bg->GetNode().SizeDelta = {width, width / 1.5f};
    }
    refreshBlur();
}

void StoryPresenter::ReadSettings() {
    try {
        settings = Store::LoadPlayerSettings();
    } catch (const StoreError&) {
        // The settings screen names the damage; the story plays at the defaults.
        settings = {};
    }
    // Outside the try, so that the defaults reach the console too when loading fails.
    ConsolePstr->LettersPerSecond = settings.LettersPerSecond();
}

void StoryPresenter::FlushReadLines() {
    try {
        read.Flush();
    } catch (const StoreError&) {
        // Kept in memory: the next day's end tries again.
    }
}

void StoryPresenter::OnDestroy() {
    // Catches the lines read since the last flush when the screen goes away in the middle of a
    // day.
    FlushReadLines();
    Screen::OnDestroy();
}

void StoryPresenter::OnBgClick() {
    skip = false;
    answerTap();
}

// Shared by the player's tap and autoTap. The latter calls it directly, past OnBgClick, so an
// automatic advance doesn't end skipping.
void StoryPresenter::answerTap() {
    if (ConsolePstr->StepPresentation())
        return;  // the tap finished the typing
    if (waitingTap) {
        // Both flags fall before the signal. Should the waiting routine resume inside Invoke and
        // reach its next tap, clearing them afterwards would wipe out the new wait and leave the
        // story stuck.
        waitingTap = false;
        canStartSkip = false;
        tapped.Invoke();
    }
}

void StoryPresenter::ToggleSkip() {
    skip = !skip;
    ConsolePstr->Quick = skip;
    // A text already waiting for its tap is let go at once, or skipping would only begin after one
    // more tap. Messages that wait with tap(false) leave canStartSkip down and still need the
    // player.
    if (skip && canStartSkip) {
        waitingTap = false;
        canStartSkip = false;
        tapped.Invoke();
    }
}

void StoryPresenter::StopSkip() {
    skip = false;
    ConsolePstr->Quick = false;
}

StoryModalSetup StoryPresenter::modalSetup() const {
    RunController& run = *ctrl(node());
    return StoryModalSetup{run.Level(), run.MainText(), run.Text(), Blur};
}

// The moves made on the turn machine here, from Continue to Buy, all go through this one call to
// the run controller.
bool StoryPresenter::answer(const std::function<void()>& call) {
    return ctrl(node())->Answer(call);
}

Routine StoryPresenter::type(std::string text) {
    // A tap while a text types shows it whole.
    SetBusy(false);
    bool done = false;
    // The text may be complete before PushText returns, and its completion then fires typed while
    // nobody waits on it. The done flag remembers that, so the routine doesn't wait for a signal
    // that has already passed.
    ConsolePstr->PushText(text, [this, &done] {
        done = true;
        typed.Invoke();
    });
    if (!done)
        co_await typed;
    SetBusy(true);
}

Routine StoryPresenter::typeLine(const Story::TextLine& line, bool emote) {
    SetBusy(false);
    // The same guard as in type, against a text that is complete before the wait begins.
    bool done = false;
    ConsolePstr->PushText(line, [this, &done] {
        done = true;
        typed.Invoke();
    });
    if (emote)
        ActorsPstr->Emo(line);
    if (!done)
        co_await typed;
    SetBusy(true);
}

Routine StoryPresenter::tap(bool skippable) {
    // While skipping, a story text goes by without a wait. With skippable false the wait holds
    // even then, so a death or a relic can't rush past.
    if (skippable && skip)
        co_return;
    canStartSkip = skippable;
    // Raised before SetBusy(false) opens the screen to input, so that the first tap already finds
    // the wait in place.
    waitingTap = true;
    SetBusy(false);
    if (settings.AutoAdvance)
        StartRoutine(autoTap(++tapToken));
    co_await tapped;
    // Makes a pending autoTap stale. One started with token 5 wakes to find 6 after a tap by hand
    // and quits, rather than answering the next text too early.
    ++tapToken;
    SetBusy(true);
}

Routine StoryPresenter::autoTap(int token) {
    // Only what a tap on the story would answer: while anything covers the story (a log,
    // a menu, a modal screen) the tap waits for the next round.
    for (;;) {
        // The wait comes first in each round, so a story that was covered when the delay ran out
        // is tried again one full delay later.
        co_await WaitSeconds(settings.AutoDelay);
        if (token != tapToken || !waitingTap)
            co_return;
        Button* own = node().Get<Button>();
        // Asks which button a tap at the middle of the screen would reach. Only when that is the
        // story's own background is nothing in the way.
        if (!Busy() && own && app().GetInput().ButtonAt(node().WorldRect().Center()) == own) {
            answerTap();
            co_return;
        }
    }
}

// Marks the line as read and tells whether it was read before this call. A story without an id, or
// a line not found in its script, can't be remembered and counts as new each time.
bool StoryPresenter::markRead(const Story::TextLine& line) {
    const Story& story = ctrl(node())->Machine().CurrentStory();
    const int32_t at = scriptLineOf(story, line);
    if (story.ID().empty() || at < 0)
        return false;
    // Asked before Mark, which would otherwise make the answer true for every line.
    const bool before = read.Has(story.ID(), at);
    read.Mark(story.ID(), at);
    return before;
}

void StoryPresenter::music(const std::string& name) {
    MusicPlayer& player = bgm(node());
    // "off" only takes the volume down to 0; the next track is started and brought up from
    // whatever volume the player has by then. Neither fade is awaited, so the story goes on
    // meanwhile.
    if (name == "off") {
        tweens().To<float>(
            &player, [&player] { return player.Volume(); },
            [&player](float v) { player.SetVolume(v); }, 0, kMusicFade);
        return;
    }
    player.Play("Music/" + name);
    tweens().To<float>(
        &player, [&player] { return player.Volume(); }, [&player](float v) { player.SetVolume(v); },
        1, kMusicFade);
}

Routine StoryPresenter::background(const std::string& name) {
    const bool hidden = InnerCurtain->Tint.a >= 1;
    // Three cases change the picture at once: a closed curtain would hide the fade, with no old
    // picture there is nothing to fade from, and reduced motion asks for none.
    if (hidden || !Bg->Picture || AccessLook::Current().ReducedMotion) {
        Bg->Load("Bg/" + name);
        co_return;
    }
    // The old picture moves to the upper image at full strength before the new one loads beneath
    // it, so fading the upper one out uncovers the new without a gap.
    BgFade->Picture = Bg->Picture;
    BgFade->Tint = Color::White();
    Bg->Load("Bg/" + name);
    co_await TweenPtr(FadeTo(*BgFade, 0, kBgFade));
    BgFade->Picture = {};
}

Routine StoryPresenter::fade(bool fadeIn) {
    // Hide drops the completion of a text still typing. No routine is left waiting for it, because
    // play gets here only after the text before has been typed and tapped away.
    ConsolePstr->Hide();
    co_await TweenPtr(FadeTo(*InnerCurtain, fadeIn ? 0.0f : 1.0f, kCurtainFade));
}

void StoryPresenter::playSting(std::unique_ptr<AudioSource>& source, const char* clip) {
    // Made on first use and kept for later plays. The clip is set only then, so each source has to
    // be passed with the same clip every time.
    if (!source) {
        source = std::make_unique<AudioSource>(audio().Mixer());
        source->SetClip(audio().Clip(clip));
    }
    source->Play();
}

Routine StoryPresenter::gaugeAnimation(int32_t heartBefore) {
    // A heart gone is felt as the gauge starts to fall, not only seen.
    const GameContext* ctx = gameCtx(node());
    // Compares the heart from before the step with the player's present one: 3 before and 2 now
    // plays the sound, while a gain or no change stays silent.
    if (ctx && ctx->Player().Life.Heart < heartBefore)
        playSting(heartSting, "Sound/heart_lost");
    MainPresenter* main = mainPstr(node());
    if (main && main->Drawer)
        co_await TweenPtr(main->Drawer->AnimateToStoreValue());
}

// Takes the still behind a modal screen. Callers run it before they build that screen, which would
// otherwise be in the picture. The still starts out transparent and the caller fades it in;
// blurShown lets a resize know that there is one to renew.
void StoryPresenter::captureBlur() {
    Blur->Picture = app().CaptureBlur();
    Blur->Tint = Color{1, 1, 1, 0};
    blurShown = true;
}

void StoryPresenter::refreshBlur() {
    if (!blurShown || !Blur || Blur->Tint.a <= 0)
        return;
    // The still shows the old size; take it again once the new layout has been drawn (the
    // old still stays up till then, rather than a bare veil).
    StartRoutine([](StoryPresenter* self) -> Routine {
        // The screen comes in as a parameter, which the routine keeps in its own frame. A capture
        // would be gone by now, since the lambda object dies at the end of the statement that
        // starts it.
        co_await WaitFrame();
        self->recapture();
    }(this));
}

void StoryPresenter::recapture() {
    // The still is of the story alone: the modal over it and the old still stay out of it.
    const bool modal = ModalLayer && ModalLayer->ActiveSelf();
    if (ModalLayer)
        ModalLayer->SetActive(false);
    // Remembered because the fade may be halfway: the new still goes on at the same strength, and
    // the layer gets back the active state it had.
    const Color tint = Blur->Tint;
    Blur->Tint = Color{1, 1, 1, 0};
    Blur->Picture = app().CaptureBlur();
    Blur->Tint = tint;
    if (ModalLayer)
        ModalLayer->SetActive(modal);
}

// The step is taken by value, so the check keeps its own goal and dice however long the routine
// waits.
Routine StoryPresenter::check(TurnStep step) {
    captureBlur();
    Node& modal = *ModalLayer;
    RunController& run = *ctrl(node());
    DiceCheckPresenter& dice = BuildDiceCheck(modal, modalSetup());
    bool closed = false;
    Signal<> done;
    dice.Check(
        step.Spec, step.Goal, step.Dice, run.Context().Player().Relic,
        [this] {
            RollDiceResult r;
            // The roll is made by the machine, and the dice screen only shows it. The result comes
            // out through r because the call handed to answer returns nothing.
            answer([&r, this] { r = turn(node()).RollDie(); });
            return r;
        },
        [&closed, &done](const std::vector<int32_t>&) {
            closed = true;
            done.Invoke();
        });
    FadeTo(*Blur, 1, kCheckBlurFade);
    // Low: the check's title and goal are at the top.
    ShowHintOnce(modal, hint::DiceCheck, true);
    // Skipping ends at a check, so the texts after it type at the player's pace again and wait for
    // a tap.
    skip = false;
    ConsolePstr->Quick = false;
    // The check destroys itself before it reports.
    if (!closed)
        co_await done;
    // From here on a resize leaves the still alone. The picks do the same as soon as their
    // callback has come.
    blurShown = false;
    // Until the machine moves on, its step holds the faces and the relics' part.
    const TurnStep& result = turn(node()).Current();
    if (!result.Success)
        playSting(failSting, "Sound/check_fail");
    // The log's length goes along with the check: after five logged lines it is 5, which places
    // the check between the fifth line and the sixth.
    checks.push_back(LogCheck::From(result, ConsolePstr->Log.size()));
}

void StoryPresenter::slideOver(TweenPtr slideIn) {
    auto seq = tweens().NewSequence();
    seq->Append(std::move(slideIn));
    // Joined to the slide rather than appended, so that the blur comes up while the screen moves
    // in.
    seq->Join(FadeTo(*Blur, 1, kPickBlurFade));
}

void StoryPresenter::showGained(bool grew, int32_t relic) {
    // Nothing new to show when a chest or shop could only hand over a relic already held.
    MainPresenter* main = mainPstr(node());
    if (grew && main && main->Drawer)
        main->Drawer->AddRelic(relic);
}

Routine StoryPresenter::candyPick(TurnStep step) {
    captureBlur();
    CandyPickPresenter& pick = BuildCandyPick(*ModalLayer, modalSetup());
    int32_t chosen = -1;
    Signal<> done;
    slideOver(pick.SlideIn(step.Spec, step.Offers, [&chosen, &done](int32_t id) {
        chosen = id;
        done.Invoke();
    }));
    ShowHintOnce(*ModalLayer, hint::CandyPick);
    co_await done;
    blurShown = false;
    // The callback gives the candy's id, and indexOf turns it into its place among this step's
    // offers.
    answer([&] { turn(node()).PickCandy(indexOf(step.Offers, chosen)); });
}

Routine StoryPresenter::chest(TurnStep step) {
    captureBlur();
    RelicPickPresenter& pick = BuildRelicPick(*ModalLayer, modalSetup());
    int32_t chosen = -1;
    Signal<> done;
    slideOver(pick.SlideIn(step.Offers, [&chosen, &done](int32_t id) {
        chosen = id;
        done.Invoke();
    }));
    co_await done;
    blurShown = false;
    bool grew = false;
    // PickRelic tells whether the player's relics grew, and only then does the drawer get a new
    // one.
    answer([&] { grew = turn(node()).PickRelic(indexOf(step.Offers, chosen)); });
    showGained(grew, chosen);
}

Routine StoryPresenter::shop(TurnStep step) {
    captureBlur();
    ShopPresenter& pick = BuildShop(*ModalLayer, modalSetup());
    int32_t chosen = 0;
    bool cancel = true;
    Signal<> done;
    slideOver(pick.SlideIn(step.Offers, step.Prices, step.Affordable,
                           [&chosen, &cancel, &done](int32_t id, bool left) {
                               chosen = id;
                               cancel = left;
                               done.Invoke();
                           }));
    ShowHintOnce(*ModalLayer, hint::Shop);
    co_await done;
    blurShown = false;
    // Leaving is a move of its own for the machine. The id that came with it is passed over, as
    // nothing was bought.
    if (cancel) {
        answer([&] { turn(node()).Leave(); });
        co_return;
    }
    bool grew = false;
    answer([&] { grew = turn(node()).Buy(indexOf(step.Offers, chosen)); });
    showGained(grew, chosen);
}

std::string StoryPresenter::deathLine(LifeType cause) const {
    const MainTextMaster& text = ctrl(node())->MainText();
    switch (cause) {
        case LifeType::heart:
            return text.StoryDeadHeart;
        case LifeType::energy:
            return text.StoryDeadEnergy;
        case LifeType::money:
            return text.StoryDeadMoney;
    }
    return "";
}

std::string StoryPresenter::heroName() const {
    RunController& run = *ctrl(node());
    return run.Text().Hero(run.Context().User().CurrentHero).Name;
}

std::string StoryPresenter::relicLine(const std::vector<int32_t>& relics) const {
    RunController& run = *ctrl(node());
    std::string names;
    // The comma goes before each name but the first: two relics A and B give "A, B", and a single
    // one stands alone.
    for (int32_t id : relics)
        names += (names.empty() ? "" : ", ") + run.Text().Relic(id).Name;
    return Format(run.MainText().StoryRelic, {heroName(), names});
}

std::string StoryPresenter::rankUpLine(SpecType spec) const {
    const MainTextMaster& text = ctrl(node())->MainText();
    return Format(text.StoryRankup, {heroName(), text.Spec[spec].Name});
}

std::string StoryPresenter::livingLine(int32_t cost) const {
    return Format(ctrl(node())->MainText().StoryLiving, {std::to_string(cost)});
}

Routine StoryPresenter::play() {
    RunController& run = *ctrl(node());
    const MainTextMaster& text = run.MainText();
    TurnMachine& machine = run.Machine();
    // Moves the machine past a step that has been shown. Steps that end in break reach it at the
    // foot of the loop.
    auto go = [&] { return answer([&] { machine.Continue(); }); };
    // The story's own first line shows without its emoticon.
    bool first = true;
    // Busy is the resting state of the loop; type, typeLine and tap lift it only while the player
    // may tap, then put it back.
    SetBusy(true);
    for (;;) {
        // A copy, because the machine's current step changes as soon as an answer is given, while
        // the routines below still use this one.
        const TurnStep step = machine.Current();
        switch (step.Kind) {
            case TurnStepKind::pickCard:
            case TurnStepKind::story:
                // Nothing to show for these two, so the machine moves straight on and the loop
                // reads the next step.
                go();
                continue;
            case TurnStepKind::text: {
                // Read-line skip passes what was read on earlier days and stops at the
                // first new line, which then types at the player's own pace.
                const bool readBefore = markRead(*step.Line);
                // Has to come before the text is pushed, since the console takes its pace at the
                // push: a later StopSkip would leave this new line typing at skip speed.
                if (skip && settings.SkipRead && !readBefore)
                    StopSkip();
                co_await typeLine(*step.Line, !first);
                first = false;
                co_await tap(true);
                break;
            }
            case TurnStepKind::music:
                music(step.Music);
                break;
            case TurnStepKind::background:
                co_await background(step.Background);
                break;
            case TurnStepKind::fade:
                co_await fade(step.FadeIn);
                break;
            case TurnStepKind::gauge:
                co_await gaugeAnimation(step.LifeBefore.Heart);
                break;
            // The roll leaves the machine on this step, so that check can still read its result;
            // the Continue at the foot of the loop then moves on.
            case TurnStepKind::check:
                co_await check(step);
                break;
            case TurnStepKind::relicMessage:
                co_await type(relicLine(step.Relics));
                co_await tap(false);
                break;
            case TurnStepKind::death:
                co_await type(deathLine(step.Cause));
                co_await tap(false);
                break;
            // Two messages with a tap each: first what the player died of, then the return to
            // life.
            case TurnStepKind::revival:
                co_await type(deathLine(step.Cause));
                co_await tap(false);
                co_await type(text.StoryDeadRevival);
                co_await tap(false);
                break;
            case TurnStepKind::rankUp:
                co_await type(rankUpLine(step.Spec));
                co_await tap(false);
                break;
            case TurnStepKind::candyPick:
                // The pick has already answered the machine with the player's choice, so continue
                // goes round the call to go. The chest and the shop work the same way.
                co_await candyPick(step);
                continue;
            case TurnStepKind::chest:
                co_await chest(step);
                continue;
            case TurnStepKind::shop:
                co_await shop(step);
                continue;
            case TurnStepKind::living: {
                // The money sound waits until the message is fully typed, and plays before the tap
                // that closes it.
                co_await type(livingLine(step.Cost));
                MainPresenter* main = mainPstr(node());
                if (main && main->Drawer && main->Drawer->MoneySE)
                    main->Drawer->MoneySE->Play();
                co_await tap(false);
                break;
            }
            case TurnStepKind::dayEnd: {
                MainPresenter* main = mainPstr(node());
                // Brings the drawer to the stored values before the score comes up.
                if (main && main->Drawer)
                    main->Drawer->SyncStoreValue();
                FlushReadLines();
                // The next day is saved already; the church hands the day over to its hand
                // once that hand can be played.
                if (main)
                    main->ShowScore(false);
                // Returns without go: the loop ends here, and the machine isn't moved past the
                // day's end from this screen.
                co_return;
            }
            case TurnStepKind::runOver:
                // The run's last lines are written out before the end screen takes over.
                FlushReadLines();
                if (MainPresenter* main = mainPstr(node()))
                    main->ShowRunEnd();
                co_return;
        }
        go();
    }
}

}  // namespace hd
