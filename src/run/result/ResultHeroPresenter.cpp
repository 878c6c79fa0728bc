/*
 * Shows a hero's level gauge growing by the run's score, then stores the settlement and leaves.
 * Open builds the panel from the state before the score and starts slideIn, which enables Next and
 * goes on to gauge. The gauge is display only: OnNextClick stores the Settlement the creator
 * supplied, whether or not the filling has finished. Only after a successful store does it go to
 * leaveRun or leaveTavern, depending on run.InRun.
 */
#include "run/result/ResultHeroPresenter.h"

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/VolumeTween.h"
#include "engine/routine/Awaits.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "model/RankRate.h"
#include "model/Util.h"
#include "run/PresenterExtension.h"
#include "run/RunController.h"
#include "run/result/ResultLook.h"
#include "scenes/GameScenes.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "tavern/HeroDetailSkillPresenter.h"
#include "tavern/TavernPresenter.h"
#include "turn/RunSettle.h"
#include "ui/Skin.h"

namespace hd {

using namespace PresenterExtension;

namespace {
constexpr float kPad = 16;
constexpr float kIcon = 64;
constexpr float kGaugeHeight = 14;
// The head takes 118: 16 of padding, 64 of icon, a gap of 12, 14 of gauge and 12 below it. The
// skill list starts under it.
constexpr float kHeadHeight = kPad + kIcon + 12 + kGaugeHeight + 12;
constexpr double kMusicFade = 2;

int32_t heroExp(const UserState& user) {
    const int32_t* exp = user.Hero.Get(user.CurrentHero);
    // A hero without an entry in the profile counts as having 0 experience.
    return exp ? *exp : 0;
}
}  // namespace

ResultHeroPresenter::ResultHeroPresenter() = default;
// Defined here because the header only forward-declares AudioSource, and the unique_ptr needs the
// full type to delete it.
ResultHeroPresenter::~ResultHeroPresenter() = default;

std::string ResultHeroPresenter::levelText(const RankRate& rank) {
    return rank.IsMax() ? std::string("MAX") : Format("{0}", {std::to_string(rank.Rank())});
}

ResultHeroPresenter& ResultHeroPresenter::Open(Node& parent, ResultRun run) {
    Node& node = parent.Add("ResultHero");
    node.Stretch();
    auto& self = node.AddComponent<ResultHeroPresenter>();
    self.run = std::move(run);
    // build reads run, so run has to be stored first.
    self.build();
    // The routine first waits for the slide and then for the gauge's delay before it reads Score,
    // which gives the caller time to set the fields after Open returns.
    self.StartRoutine(self.slideIn());
    return self;
}

void ResultHeroPresenter::build() {
    const Level& rules = level(node());
    const TextManager& texts = textMgr(node());
    const int32_t h = run.User.CurrentHero;
    Node& root = result::AddPanel(node());
    Root = &root;

    Node& icon = root.Add("Icon");
    icon.Place({0, 1}, {kPad, -kPad}, {kIcon, kIcon});
    Icon = &icon.AddComponent<Image>();
    Icon->Load("Hero/Icon/" + std::to_string(h));
    Icon->PreserveAspect = true;
    Icon->CatchClicks = false;
    Node& figure = root.Add("Hero");
    figure.Place({1, 1}, {-kPad, -kPad}, {kIcon, kIcon});
    Hero = &figure.AddComponent<Image>();
    Hero->LoadFrame("Hero/" + std::to_string(h), 1);
    Hero->PreserveAspect = true;
    Hero->CatchClicks = false;

    const float wordsLeft = kPad + kIcon + 12;
    // Twice the 92 on the left, because the hero's figure takes the same room on the right.
    const float wordsWidth = 2 * (kPad + kIcon + 12);
    Name = &skin::AddLabel(root, "Name", skin::TitleSize, skin::Ink, Align::middleLeft);
    Name->GetNode().SetAnchors({0, 1}, {1, 1});
    Name->GetNode().Pivot = {0, 1};
    Name->GetNode().SizeDelta = {-wordsWidth, 30};
    Name->GetNode().AnchoredPosition = {wordsLeft, -kPad};
    Name->Value = texts.Hero(h).Name;
    Rank = &skin::AddLabel(root, "Rank", skin::BodySize, skin::SoftInk, Align::middleLeft);
    Rank->GetNode().SetAnchors({0, 1}, {1, 1});
    Rank->GetNode().Pivot = {0, 1};
    Rank->GetNode().SizeDelta = {-wordsWidth, 26};
    Rank->GetNode().AnchoredPosition = {wordsLeft, -kPad - 34};

    Node& track = root.Add("RankGauge");
    track.SetAnchors({0, 1}, {1, 1});
    track.Pivot = {0.5f, 1};
    track.SizeDelta = {-2 * kPad, kGaugeHeight};
    // The icon ends 80 below the top, so the track starts at 92, after a gap of 12.
    track.AnchoredPosition = {0, -(kPad + kIcon + 12)};
    track.AddComponent<Image>().Load("UI/gauge_track").CatchClicks = false;
    Node& fill = track.Add("Fill");
    fill.Stretch();
    RankGauge = &fill.AddComponent<Image>();
    RankGauge->Load("UI/gauge");
    RankGauge->Tint = skin::Accent;
    RankGauge->Fill = Image::FillMethod::horizontal;
    RankGauge->CatchClicks = false;
    GaugeSE = std::make_unique<AudioSource>(AudioSystem::Current().Mixer());
    GaugeSE->SetClip(AudioSystem::Current().Clip("Sound/gauge"));
    GaugeSE->SetLoop(true);

    const RankRate rank = RankRate(heroExp(run.User), rules.Hero.ExpTable);
    Rank->Value = "Lv." + levelText(rank);
    // At the highest level there is no next one to fill towards, so the gauge stands full.
    RankGauge->FillAmount = rank.IsMax() ? 1 : rank.Rate();

    Node& view = root.Add("Skills");
    view.Stretch({8, 8, kHeadHeight, result::FootHeight});
    Node& column = skin::AddScrollColumn(view, "Content", {4, 4, 0, 0}, 6);
    // One row more than the experience table has entries: 4 entries give rows 0 to 4. gauge finds
    // a row by the level being left, so the rows must stay in this order.
    const int32_t rows = static_cast<int32_t>(rules.Hero.ExpTable.size()) + 1;
    for (int32_t k = 0; k < rows; ++k) {
        auto& row = HeroDetailSkillPresenter::Create(column, "Skill" + std::to_string(k));
        row.Show(texts, h, k, rows, rank.Rank());
        Skill.push_back(&row);
    }

    NextButton = &result::AddNextButton(root, Next);
    NextButton->OnClick.Add([this] { OnNextClick(); });
    Next->Value = texts.Result().Next;

    Node& curtain = node().Add("Curtain");
    curtain.Stretch();
    Curtain = &curtain.AddComponent<Image>(Color::Black().WithAlpha(0));
    // Inactive until leaveRun, since an image that covers the screen would take the taps meant for
    // Next.
    curtain.SetActive(false);
}

Routine ResultHeroPresenter::slideIn() {
    co_await TweenPtr(result::SlideIn(*Root));
    // Enabled before the gauge starts, so the player need not wait for the filling to end.
    NextButton->Interactable = true;
    co_await gauge();
}

Routine ResultHeroPresenter::gauge() {
    co_await WaitSeconds(GaugeDelaySeconds);
    GaugeSE->Play();
    const Level& rules = level(node());
    // The profile itself changes only when the run is settled.
    const int32_t exp = heroExp(run.User);
    RankRate from = RankRate(exp, rules.Hero.ExpTable);
    // Both ranks come from experience, so one score can cross several levels; the loop below plays
    // them one at a time.
    const RankRate to = RankRate(exp + Score, rules.Hero.ExpTable);
    while (from.Rank() < to.Rank()) {
        // Dividing the missing part by the speed keeps the pace even: from a rate of 0.25, the
        // remaining 0.75 takes 0.375 seconds at speed 2.
        co_await TweenPtr(FillTo(*RankGauge, 1, (1 - from.Rate()) / gaugeSpeed));
        // Taken before from moves on, because the row is that of the level being left: going from
        // 2 to 3 opens row 2.
        HeroDetailSkillPresenter& unlocked = *Skill.at(static_cast<size_t>(from.Rank()));
        from = from.NextRank();
        Rank->Value = "Lv." + levelText(from);
        // At the highest level the gauge stays full, and the last partial fill below is skipped as
        // well.
        if (!from.IsMax())
            RankGauge->FillAmount = 0;
        unlocked.LockLayout->SetActive(false);
        unlocked.Unlock->Play();
    }
    if (!to.IsMax())
        co_await TweenPtr(FillTo(*RankGauge, to.Rate(), (to.Rate() - from.Rate()) / gaugeSpeed));
    // The clip loops, so it would go on sounding if it were not stopped here.
    if (GaugeSE->IsPlaying())
        GaugeSE->Stop();
}

void ResultHeroPresenter::OnNextClick() {
    if (left || !NextButton->Interactable)
        return;
    // Disabled before the store, so that another tap cannot start a second settlement; a failed
    // store enables it again.
    NextButton->Interactable = false;
    // The profile first, then the run: a stop in between never loses the score.
    // The history's entry rides with the settlement: kept once, whatever stops it.
    const RunRecord record =
        RecordRun(run.Game, run.User.CurrentHero, run.End, Settlement, Util::Now());
    // The lambda borrows the local record, so it has to run before Answer returns.
    if (!RunController::Answer([this, &record] { StoreSettlement(Settlement, record); })) {
        NextButton->Interactable = true;
        return;
    }
    // Set only once the store has succeeded, and never reset: from here on Next is ignored.
    left = true;
    if (run.InRun) {
        StartRoutine(leaveRun());
    } else {
        leaveTavern();
    }
}

Routine ResultHeroPresenter::leaveRun() {
    Curtain->GetNode().SetActive(true);
    // Not awaited: the music fades alongside the curtain, and both take 2 seconds.
    FadeVolume(tweens(), bgm(node()), 0, kMusicFade);
    co_await TweenPtr(FadeTo(*Curtain, 1, CurtainSeconds));
    // Callback and Goal are copied first, so that nothing after the callback reads a member of
    // this screen.
    const std::function<void()> callback = Callback;
    const bool goal = Goal;
    if (callback)
        callback();
    App::Current().LoadScene(goal ? CreditSceneName : TavernSceneName);
}

void ResultHeroPresenter::leaveTavern() {
    // Runs after the settlement has been stored, so the tavern loads the new state. With no tavern
    // found the reload is skipped, and its result does not hold up the leaving.
    if (TavernPresenter* tavern = TavernPresenter::Find(node()))
        RunController::Answer([tavern] { tavern->LoadUserState(); });
    FadeVolume(tweens(), bgm(node()), 0, kMusicFade);
    // Copied because the member goes with this component when its node is destroyed, and the
    // callback is called after that.
    const std::function<void()> callback = Callback;
    node().Destroy();
    if (callback)
        callback();
}

}  // namespace hd
