/*
 * Switches the run scene between church and story behind a curtain, and hangs the drawer, the bar
 * and the gauges around them. Start builds that frame and picks the first screen from the
 * machine's current step; from then on ShowScore leads to pick and pick to StartStory. The swaps
 * happen in callbacks the curtain runs while the screen is black. ChurchPstr, DeckPstr and
 * StoryPstr are set to null when their screen is destroyed here, and other methods rely on that.
 */
#include "run/MainPresenter.h"

#include "context/GameContext.h"
#include "engine/anim/Ease.h"
#include "engine/app/App.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/input/Input.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "run/BattlePlayerPresenter.h"
#include "run/MiniLifePresenter.h"
#include "run/OuterCurtainPresenter.h"
#include "run/PresenterExtension.h"
#include "run/RunController.h"
#include "run/church/CardPresenter.h"
#include "run/church/ChurchView.h"
#include "run/church/DeckPresenter.h"
#include "run/church/PlayerPresenter.h"
#include "run/drawer/MainDrawerPresenter.h"
#include "run/drawer/RunDrawerTemplates.h"
#include "run/log/LogEntry.h"
#include "run/log/LogPresenter.h"
#include "run/log/SpecLogPresenter.h"
#include "run/menu/Hints.h"
#include "run/menu/MainAppbarPresenter.h"
#include "run/menu/MainMenuPresenter.h"
#include "run/result/ResultPresenter.h"
#include "run/story/ConsolePresenter.h"
#include "run/story/StoryPresenter.h"
#include "scenes/GameScenes.h"
#include "story/Language.h"
#include "story/TextManager.h"
#include "tavern/ChurchPresenter.h"
#include "turn/FloorMusic.h"
#include "ui/AppbarPresenter.h"
#include "ui/BasePresenter.h"
#include "ui/DrawerPresenter.h"
#include "ui/Skin.h"

namespace hd {

using namespace PresenterExtension;

namespace {
constexpr float kBarHeight = AppbarPresenter::BarHeight;
constexpr float kStatusHeight = 26;
// 12 of space above the plate, its own 52 and another 12 below make 76.
constexpr float kPlateHeight = 76;
}  // namespace

Node& MainPresenter::layer(const char* name) const {
    return *node().Parent()->Find(name);
}

void MainPresenter::Start() {
    RunController& run = *ctrl(node());
    DrawerFrame = &DrawerPresenter::Create(layer("Drawer"));
    Drawer = &MainDrawerPresenter::Create(*DrawerFrame, run.Context(), run.Text(), run.MainText(),
                                          RunDrawerTemplates(run.Level()));
    // The bar has to exist before either screen opens: in immediate mode the curtain calls back at
    // once, and those callbacks already use MainAppbar and, for the church, day.
    buildBar();
    if (run.Machine().Current().Kind == TurnStepKind::pickCard) {
        ShowScore(true);
    } else {
        StartStory(true);
    }
}

void MainPresenter::buildBar() {
    RunController& run = *ctrl(node());
    const int32_t hero = run.Context().User().CurrentHero;
    const ThemeColor theme = run.Level().Hero.Theme.at(static_cast<size_t>(hero));
    AppbarPresenter::Look look{Color::Rgba8(theme.R, theme.G, theme.B),
                               "Hero/Icon/" + std::to_string(hero),
                               run.Text().Tavern().AppTitle,
                               Util::isZh(),
                               {}};
    Appbar = &AppbarPresenter::Create(layer("Bar"), look);
    Appbar->IconCallback = [this] { OpenDrawer(); };
    MainAppbar = &MainAppbarPresenter::Create(*Appbar, run.MainText());
    MainMenuPresenter::Create(*Appbar->OverflowMenu, *this);

    // The day and the three gauges on a strip under the bar, sliding away with it.
    Node& strip = layer("Bar").Add("Status");
    strip.SetAnchors({0, 1}, {1, 1});
    strip.Pivot = {0.5f, 1};
    strip.SizeDelta = {0, kStatusHeight};
    strip.AnchoredPosition = {0, -Appbar->Height()};
    // Under the bar, so that the bar's overflow menu opens over it.
    strip.SetSiblingIndex(0);
    status = &strip;
    strip.AddComponent<Image>(Color{0.13f, 0.10f, 0.09f, 0.6f}).CatchClicks = false;
    Node& dayNode = strip.Add("Day");
    dayNode.Place({0, 0.5f}, {10, 0}, {110, kStatusHeight});
    dayNode.Pivot = {0, 0.5f};
    day = &dayNode.AddComponent<Text>("", 14, skin::Paper);
    day->Alignment = Align::middleLeft;
    Node& life = strip.Add("Life");
    life.Place({1, 0.5f}, {-8, 0}, {170, kStatusHeight});
    life.Pivot = {1, 0.5f};
    BuildMiniLife(life, run.Context());

    // The desktop's keys for the story's two buttons: S toggles skip, L opens the log.
    run.OnKey([this](int key) {
        if (!StoryPstr || !MainAppbar->LogButton->GetNode().ActiveSelf())
            return;
        if (key == 's' || key == 'S')
            StoryPstr->ToggleSkip();
        if (key == 'l' || key == 'L')
            OpenStoryLog();
    });
    showDay();
}

// Writes the days left, counting the current one: turn 1 gives 100, turn 100 gives 1. The text
// does not follow the turn by itself, so ShowScore calls this again.
void MainPresenter::showDay() {
    RunController& run = *ctrl(node());
    const MainTextMaster& text = run.MainText();
    day->Value =
        text.ScorePrefix + std::to_string(101 - run.Context().Board().Turn) + text.ScoreSuffix;
}

void MainPresenter::showPartner(Node& strip) {
    RunController& run = *ctrl(node());
    const GameContext& ctx = run.Context();
    // At the top of the strip, where a floor's head begins to scroll.
    BattlePlayerPresenter& plate = BattlePlayerPresenter::Build(strip);
    // Replaces the offset Build gave. The content starts behind the bar, so the plate is pushed
    // below the safe area, the bar and the gauges, plus 12 of space.
    plate.GetNode().AnchoredPosition = {
        0, -(kBarHeight + kStatusHeight + BasePresenter::SafeArea().Top + 12)};
    plate.Icon->Load("Hero/Icon/" + std::to_string(ctx.TargetID()));
    plate.Name->Value = run.Text().Hero(ctx.TargetID()).Name;
    const MainTextMaster& text = run.MainText();
    plate.Score->Value =
        text.ScorePrefix + std::to_string(101 - ctx.Board().Turn) + text.ScoreSuffix;
}

void MainPresenter::OpenDrawer() {
    if (DrawerFrame && !DrawerFrame->IsOpen())
        DrawerFrame->Open(true);
}

// ChurchPstr and DeckPstr are components of the church node and go with it, so the three pointers
// are cleared together. With no church standing this does nothing.
void MainPresenter::destroyChurch() {
    if (church)
        church->Destroy();
    church = nullptr;
    ChurchPstr = nullptr;
    DeckPstr = nullptr;
}

// Clearing StoryPstr matters as much as destroying the node: the keys, the skip button and
// OpenStoryLog test it to know whether a story is there.
void MainPresenter::destroyStory() {
    if (storyNode)
        storyNode->Destroy();
    storyNode = nullptr;
    StoryPstr = nullptr;
}

// The new church is built while the old screen still shows and is made active in the black, where
// the story is destroyed. The player then slides in alongside the fade in; at a floor's head the
// long slide and the bar's return follow the fade instead. The hand opens last.
void MainPresenter::ShowScore(bool immediate) {
    RunController& run = *ctrl(node());
    const GameContext& ctx = run.Context();
    const bool floorHead = run.Level().IsFloorHead(ctx.Board().Turn);
    picking = false;

    const float bottomSpace = PlayerPresenter::RestY() + PlayerPresenter::playerHeight;
    // Room above the rows for the bar and the partner's plate.
    const float top = kBarHeight + kStatusHeight + BasePresenter::SafeArea().Top + kPlateHeight;
    // At least the height of the screen, so a short deck still fills it. With a layout of 700,
    // rows of 500 and a top of 150 the strip is 700; rows of 900 would make it 1050.
    const float strip =
        std::max(App::Current().LayoutSize().y,
                 DeckPresenter::StripHeight(ctx.Board().Deck.size(), bottomSpace) + top);
    destroyChurch();
    ChurchPstr = &BuildChurch(layer("View"), ctx.User().CurrentHero, strip);
    church = &ChurchPstr->GetNode();
    DeckPstr = &church->AddComponent<DeckPresenter>();
    DeckPstr->Setup(*ChurchPstr->Church->Content, ctx.Board(), run.MainText(), bottomSpace);
    DeckPstr->OnPick = [this](int idx) { pick(idx); };
    showPartner(*ChurchPstr->Church->Content);
    // The hand takes taps only once the whole change is over: a tap meanwhile would start
    // the day under a view still moving.
    DeckPstr->SetTakingTaps(false);

    OuterCurtainPresenter& curtain =
        OuterCurtainPresenter::Build(layer("Curtain"), run.Bgm(), run.MainText());
    Node* curtainNode = &curtain.GetNode();
    // In immediate mode the first callback runs inside this call, so church and ChurchPstr must be
    // set before it.
    auto seq = curtain.ShowScore(
        ctx.Board().Turn, immediate,
        [this, &run] {
            run.Bgm().Play("Music/jesus");
            destroyStory();
            church->SetActive(true);
            HideStoryMenu();
            showDay();
        },
        [this, floorHead] {
            ChurchPstr->SetPosition(floorHead);
            if (floorHead)
                HideAppbar();
        });
    if (floorHead) {
        seq->Append(ChurchPstr->Slide());
        seq->AppendCallback([this] { ShowAppbar(); });
        // The hand opens once the bar is back in its place.
        seq->AppendInterval(AppbarPresenter::SlideSeconds);
    } else {
        seq->Join(ChurchPstr->PlayerPstr->SlideIn());
    }
    DeckPresenter* deck = DeckPstr;
    seq->OnComplete([this, deck, curtainNode] {
        curtainNode->Destroy();
        // The day that just ended hands over to this hand now that it can be played.
        RunController& run = *ctrl(node());
        if (run.Machine().Current().Kind == TurnStepKind::dayEnd)
            run.Answer([&run] { run.Machine().Continue(); });
        deck->SetTakingTaps(true);
        // Over the church, under the bar: its menu opens over the hint, not beneath it.
        ShowHintOnce(layer("View"), hint::CardPick);
    });
}

// Has the machine take the choice first and only then walks the player to the card; the story
// opens when the walk ends. The guard drops further taps during the walk.
void MainPresenter::pick(int cardIdx) {
    if (picking)
        return;
    RunController& run = *ctrl(node());
    const bool picked = run.Answer([&] { run.Machine().PickCard(cardIdx); });
    if (!picked) {
        // The pick was not saved: the hand stays open for another try.
        for (CardPresenter* card : DeckPstr->clickableCards)
            card->SetInteractable(true);
        return;
    }
    // Set only after the pick was accepted, so a failed one can be tried again. It stays set until
    // ShowScore lays out the next hand.
    picking = true;
    // The index is read from the context after the pick, not taken from cardIdx, and at() throws
    // if it lies outside the cards on screen.
    const int at = run.Context().CurrentHandIdx();
    Node& card = DeckPstr->clickableCards.at(static_cast<size_t>(at))->GetNode();
    const Rect r = card.WorldRect();
    auto walk = ChurchPstr->PlayerPstr->MoveTo({r.Center().x, r.Min().y});
    walk->OnComplete([this] { StartStory(false); });
}

// Shows the title on the curtain and swaps the church for the story in the black. The callbacks
// hold a reference to the story, so it must stay alive in the machine until the curtain is gone.
void MainPresenter::StartStory(bool immediate) {
    RunController& run = *ctrl(node());
    const Story& story = run.Machine().CurrentStory();
    OuterCurtainPresenter& curtain =
        OuterCurtainPresenter::Build(layer("Curtain"), run.Bgm(), run.MainText());
    Node* curtainNode = &curtain.GetNode();
    auto seq = curtain.ShowTitle(story.Title().value_or(""), immediate, [this, &run, &story] {
        // Without a music line of its own the story keeps the church's tune.
        if (story.Music()) {
            const GameContext& ctx = run.Context();
            run.Bgm().Play("Music/" +
                           FloorMusic(*story.Music(), ctx.Level.Turn2Floor(ctx.Board().Turn)));
        }
        // Comes before the new StoryPstr is stored, because destroyStory would otherwise destroy
        // the new screen.
        destroyStory();
        StoryPstr = &StoryPresenter::Build(layer("View"), layer("Overlay"));
        storyNode = &StoryPstr->GetNode();
        StoryPstr->SetUp(story);
        destroyChurch();
        ShowStoryMenu();
    });
    // The screen is set up in the black, but the story starts only here, after the fade in, so
    // that none of it plays behind the curtain.
    seq->AppendCallback([this, curtainNode, &story] {
        curtainNode->Destroy();
        StoryPstr->StartStory(story);
    });
}

void MainPresenter::ShowStoryMenu() {
    MainAppbar->ShowStoryMenu([this] { OpenStoryLog(); },
                              [this] {
                                  if (StoryPstr)
                                      StoryPstr->ToggleSkip();
                              });
}

void MainPresenter::HideStoryMenu() {
    MainAppbar->HideStoryMenu();
}

void MainPresenter::HideAppbar() {
    Appbar->HideAppbar();
    // The strip hangs from its top edge, so a y of 26 lifts its 26 of height exactly above the
    // layer's top.
    MoveYTo(*status, kStatusHeight, AppbarPresenter::SlideSeconds)->SetEase(Ease::outQuad);
}

void MainPresenter::ShowAppbar() {
    Appbar->ShowAppbar();
    MoveYTo(*status, -Appbar->Height(), AppbarPresenter::SlideSeconds)->SetEase(Ease::outQuad);
}

// Skipping is stopped first so that the story does not race on under the log. The entries are put
// together from the console's log and the checks as they stand at this moment.
void MainPresenter::OpenStoryLog() {
    if (!StoryPstr)
        return;
    StoryPstr->StopSkip();
    RunController& run = *ctrl(node());
    LogPresenter& log = BuildLog(layer("Overlay"), run.Text());
    log.SetLog(LogEntries(StoryPstr->ConsolePstr->Log, StoryPstr->Checks()));
}

void MainPresenter::OpenSpecLog() {
    RunController& run = *ctrl(node());
    BuildSpecLog(layer("Overlay"), run.Context(), run.Text(), run.MainText());
}

void MainPresenter::Suspend() {
    // The run is saved at every step: leaving keeps it to be continued from the tavern.
    App::Current().LoadScene(TavernSceneName);
}

// The machine resigns before anything is destroyed: when Answer reports a failure, the day stays
// on screen.
void MainPresenter::Resign() {
    RunController& run = *ctrl(node());
    if (!run.Answer([&run] { run.Machine().Resign(); }))
        return;
    // Nothing of the day plays on under the end: the story, its check or pick, the church.
    destroyStory();
    destroyChurch();
    Node& overlay = layer("Overlay");
    for (std::size_t i = 0; i < overlay.ChildCount(); ++i)
        overlay.Child(i).Destroy();
    ShowRunEnd();
}

void MainPresenter::ShowRunEnd() {
    RunController& run = *ctrl(node());
    const TurnStep& over = run.Machine().Current();
    HideStoryMenu();
    // Every end but the goal reads as a death: its message, else the gauge that ran out.
    ResultPresenter::Open(layer("Overlay"), {over.End == RunEnd::goal, over.Message, {}, over.End});
}

}  // namespace hd
