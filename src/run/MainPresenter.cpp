#include "run/MainPresenter.h"

#include "context/GameContext.h"
#include "engine/app/App.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/input/Input.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "run/MiniLifePresenter.h"
#include "run/PresenterExtension.h"
#include "run/RunController.h"
#include "run/church/CardPresenter.h"
#include "run/church/ChurchView.h"
#include "run/church/DeckPresenter.h"
#include "run/church/PlayerPresenter.h"
#include "run/drawer/MainDrawerPresenter.h"
#include "run/drawer/RunDrawerTemplates.h"
#include "run/end/RunEndPresenter.h"
#include "run/story/StoryPresenter.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "tavern/ChurchPresenter.h"
#include "ui/BasePresenter.h"
#include "ui/DrawerPresenter.h"
#include "ui/Skin.h"

namespace hd {

using namespace PresenterExtension;

namespace {
constexpr float kBarHeight = 48;
}

Node& MainPresenter::layer(const char* name) const {
    return *node().Parent()->Find(name);
}

void MainPresenter::Start() {
    RunController& run = *ctrl(node());
    DrawerFrame = &DrawerPresenter::Create(layer("Drawer"));
    Drawer = &MainDrawerPresenter::Create(*DrawerFrame, run.Context(), run.Text(), run.MainText(),
                                          RunDrawerTemplates(run.Level()));
    buildBar();
    if (run.Machine().Current().Kind == TurnStepKind::pickCard) {
        ShowScore(true);
    } else {
        StartStory(true);
    }
}

void MainPresenter::buildBar() {
    RunController& run = *ctrl(node());
    Node& bar = layer("Bar").Add("Bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.Pivot = {0.5f, 1};
    bar.SizeDelta = {0, kBarHeight + BasePresenter::SafeArea().Top};
    bar.AddComponent<Image>(Color{0.13f, 0.10f, 0.09f, 0.72f});

    Node& hero = bar.Add("Hero");
    hero.Place({0, 0}, {6, 4}, {40, 40});
    hero.Pivot = {0, 0};
    hero.AddComponent<Image>().Load("Hero/Icon/" +
                                    std::to_string(run.Context().User().CurrentHero));
    hero.AddComponent<Button>([this] { OpenDrawer(); });

    Node& dayNode = bar.Add("Day");
    dayNode.Place({0, 0}, {52, 4}, {92, 40});
    dayNode.Pivot = {0, 0};
    day = &dayNode.AddComponent<Text>("", 15, skin::Paper);
    day->Alignment = Align::middleLeft;

    Node& life = bar.Add("Life");
    life.Place({1, 0}, {-84, 4}, {150, 40});
    life.Pivot = {1, 0};
    BuildMiniLife(life, run.Context());

    Node& skip = bar.Add("Skip");
    skip.Place({1, 0}, {-6, 4}, {72, 40});
    skip.Pivot = {1, 0};
    skip.AddComponent<Image>().Load("UI/button");
    skip.AddComponent<Button>([this] {
        if (StoryPstr)
            StoryPstr->ToggleSkip();
    });
    Node& label = skip.Add("Label");
    label.Stretch();
    skipLabel = &label.AddComponent<Text>("スキップ", 14, skin::Ink);
    skipLabel->Alignment = Align::middleCenter;
    skipButton = &skip;
    skip.SetActive(false);

    // S toggles skip on the desktop, as the bar's button does.
    run.OnKey([this](int key) {
        if ((key == 's' || key == 'S') && StoryPstr)
            StoryPstr->ToggleSkip();
    });
    showDay();
}

void MainPresenter::showDay() {
    RunController& run = *ctrl(node());
    const MainTextMaster& text = run.MainText();
    day->Value =
        text.ScorePrefix + std::to_string(101 - run.Context().Board().Turn) + text.ScoreSuffix;
}

void MainPresenter::OpenDrawer() {
    if (DrawerFrame && !DrawerFrame->IsOpen())
        DrawerFrame->Open(true);
}

void MainPresenter::destroyChurch() {
    if (church)
        church->Destroy();
    church = nullptr;
    ChurchPstr = nullptr;
    DeckPstr = nullptr;
}

void MainPresenter::destroyStory() {
    if (storyNode)
        storyNode->Destroy();
    storyNode = nullptr;
    StoryPstr = nullptr;
}

void MainPresenter::ShowScore(bool) {
    RunController& run = *ctrl(node());
    const GameContext& ctx = run.Context();
    destroyStory();
    destroyChurch();
    run.Bgm().Play("Music/jesus");
    skipButton->SetActive(false);
    showDay();

    const float bottomSpace = PlayerPresenter::RestY() + PlayerPresenter::playerHeight;
    const float strip = std::max(App::Current().LayoutSize().y,
                                 DeckPresenter::StripHeight(ctx.Board().Deck.size(), bottomSpace) +
                                     kBarHeight + BasePresenter::SafeArea().Top);
    ChurchPstr = &BuildChurch(layer("View"), ctx.User().CurrentHero, strip);
    church = &ChurchPstr->GetNode();
    DeckPstr = &church->AddComponent<DeckPresenter>();
    DeckPstr->Setup(*ChurchPstr->Church->Content, ctx.Board(), run.MainText(), bottomSpace);
    DeckPstr->OnPick = [this](int idx) { pick(idx); };
    church->SetActive(true);
    picking = false;

    // The hand takes taps only once the doll stands: a tap meanwhile would start the day
    // under a view still moving.
    DeckPstr->SetTakingTaps(false);
    const bool floorHead = run.Level().IsFloorHead(ctx.Board().Turn);
    ChurchPstr->SetPosition(floorHead);
    auto seq = floorHead ? ChurchPstr->Slide() : ChurchPstr->PlayerPstr->SlideIn();
    DeckPresenter* deck = DeckPstr;
    seq->OnComplete([this, deck] {
        // The day that just ended hands over to this hand now that it can be played.
        RunController& run = *ctrl(node());
        if (run.Machine().Current().Kind == TurnStepKind::dayEnd)
            run.Answer([&run] { run.Machine().Continue(); });
        deck->SetTakingTaps(true);
    });
}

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
    picking = true;
    const int at = run.Context().CurrentHandIdx();
    Node& card = DeckPstr->clickableCards.at(static_cast<size_t>(at))->GetNode();
    const Rect r = card.WorldRect();
    auto walk = ChurchPstr->PlayerPstr->MoveTo({r.Center().x, r.Min().y});
    walk->OnComplete([this] { StartStory(false); });
}

void MainPresenter::StartStory(bool) {
    RunController& run = *ctrl(node());
    TurnMachine& machine = run.Machine();
    const Story& story = machine.CurrentStory();
    if (story.Music())
        run.Bgm().Play("Music/" + *story.Music());
    destroyStory();
    StoryPstr = &StoryPresenter::Build(layer("View"), layer("Overlay"));
    storyNode = &StoryPstr->GetNode();
    StoryPstr->SetUp(story);
    destroyChurch();
    skipButton->SetActive(true);
    StoryPstr->StartStory(story);
}

void MainPresenter::ShowRunEnd() {
    RunController& run = *ctrl(node());
    const TurnStep& over = run.Machine().Current();
    skipButton->SetActive(false);
    run.Bgm().Play("Music/lost");
    RunEndPresenter& end = RunEndPresenter::Build(layer("Overlay"));
    end.Show(over.End, over.Message);
}

}  // namespace hd
