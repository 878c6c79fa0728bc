/*
 * Builds the target panel and turns the player's choices into a saved run. build() lays out the
 * nodes and starts two motions, the panel's slide and the hero's walk; the end of the walk selects
 * the first target. From then on the handlers work on three shared values: targetID, and seed with
 * kind, which change together and are shown by showSeed(). OnPickClick() reads all three, saves
 * the run and only then switches the scene. The seed, daily, pick and back handlers first ask the
 * screen whether it is busy or closing, so one way out excludes the others.
 */
#include "run/title/PickTargetPresenter.h"

#include <string>

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/anim/Tween.h"
#include "engine/app/App.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "model/Random.h"
#include "model/Util.h"
#include "run/RunScene.h"
#include "run/title/SeedPadPresenter.h"
#include "scenes/SceneShared.h"
#include "story/TextManager.h"
#include "tavern/TavernPresenter.h"
#include "turn/RunStart.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kTargetSize = 56;
constexpr float kPlayerY = 96;  // where the player's hero stands, from the panel's foot
constexpr float kPlayerStep = 64;
constexpr float kSeedY = 150;  // the seed row, from the panel's foot

std::string sheet(int hero) {
    return "Hero/" + std::to_string(hero);
}
}  // namespace

PickTargetPresenter& PickTargetPresenter::Create(Node& parent, TavernPresenter& tavern,
                                                 const TextManager& text,
                                                 std::optional<uint64_t> seed) {
    Node& node = parent.Add("PickTarget");
    node.Stretch();
    auto& self = node.AddComponent<PickTargetPresenter>();
    self.tavern = &tavern;
    self.text = &text;
    self.seed = seed;
    self.kind = seed ? RunKind::seeded : RunKind::fresh;
    self.build();
    return self;
}

void PickTargetPresenter::build() {
    Node& self = node();
    Image& scrim = skin::AddScrim(self);
    scrim.Tint = Color::White().WithAlpha(0.6f);

    Root = &skin::AddBox(self, "Root", "UI/panel").GetNode();
    Root->Place({0.5f, 0}, {0, 0}, {0, Height});
    // With the anchors at the parent's left and right edges, the width of 0 given above means the
    // parent's full width; only the height stays fixed.
    Root->SetAnchors({0, 0}, {1, 0});
    Root->Pivot = {0.5f, 0};

    PickTarget =
        &skin::AddLabel(*Root, "PickTarget", skin::BodySize, skin::Ink, Align::middleCenter);
    PickTarget->GetNode().Place({0.5f, 1}, {0, -34}, {320, 44});
    PickTarget->Value = text->Tavern().PickTarget;

    Frame = &Root->Add("Frame");
    Frame->Place({0.5f, 1}, {0, -80}, {320, 110});
    Node& icon = Frame->Add("TargetIcon");
    icon.Place({0, 0.5f}, {4, 0}, {72, 72});
    TargetIcon = &icon.AddComponent<Image>();
    TargetIcon->CatchClicks = false;
    TargetName =
        &skin::AddLabel(*Frame, "TargetName", skin::ButtonSize, skin::Ink, Align::middleLeft);
    TargetName->GetNode().Stretch({88, 0, 4, 78});
    TargetDesc = &skin::AddLabel(*Frame, "TargetDesc", 13, skin::SoftInk, Align::upperLeft);
    TargetDesc->GetNode().Stretch({88, 0, 34, 0});
    // Hidden until the walk ends, because the icon and the words are empty until a target has been
    // selected.
    Frame->Scale = {0, 0};

    TargetLayout = &Root->Add("TargetLayout");
    TargetLayout->Place({0.5f, 1}, {0, -200}, {340, kTargetSize});
    auto& row = TargetLayout->AddComponent<HorizontalLayout>();
    row.Spacing = 8;
    row.ChildAlignment = Align::middleCenter;

    Arrow = &Root->Add("Arrow");
    Arrow->Place({0, 1}, {-100, -258}, {24, 24});
    Arrow->AddComponent<Image>().Load("UI/arrow_up").CatchClicks = false;

    const int32_t hero = tavern->UserState.CurrentHero;
    for (const auto& [id, exp] : tavern->UserState.Hero) {
        (void)exp;
        // The current hero is the player and can't be the target. If no other hero is unlocked,
        // firstTarget stays -1, no target is ever selected and OnPickClick() does nothing.
        if (id == hero)
            continue;
        Node& button = TargetLayout->Add("Target" + std::to_string(id));
        button.SizeDelta = {kTargetSize, kTargetSize};
        button.AddComponent<Image>(skin::Quiet).Load("UI/button");
        Node& face = button.Add("Face");
        face.Stretch({4, 4, 4, 4});
        face.AddComponent<Image>().LoadFrame(sheet(id), 1).CatchClicks = false;
        // A plain copy for the click handler, which outlives this turn of the loop.
        const int target = id;
        button.AddComponent<Button>([this, target] { onTargetClick(target); });
        targets[id] = &button;
        if (firstTarget < 0)
            firstTarget = id;
    }

    Node& spot = Root->Add("PlayerSpot");
    spot.Place({0.5f, 0}, {0, kPlayerY}, {64, 64});
    Node& player = spot.Add("Player");
    player.Place({0.5f, 0.5f}, {0, -kPlayerStep}, {64, 64});
    Player = &player.AddComponent<Image>();
    Player->LoadFrame(sheet(hero), 10);
    Player->CatchClicks = false;
    // The selection comes before the scaling, so the frame already holds the portrait and words
    // when it grows into view.
    MoveYTo(player, 0, WalkSeconds)->OnComplete([this] {
        onTargetClick(firstTarget);
        ScaleTo(*Frame, 1, FrameSeconds);
    });

    Button& seedButton = skin::AddButton(*Root, "Seed", skin::ButtonKind::secondary);
    // The row's two buttons are set by their centres: this one reaches from -64 - 100 = -164 to
    // 36, the daily one from 108 - 64 = 44 to 172, which leaves a gap of 8.
    seedButton.GetNode().Place({0.5f, 0}, {-64, kSeedY}, {200, skin::ButtonHeight});
    SeedLabel = seedButton.GetNode().Find("Label")->Get<Text>();
    seedButton.OnClick.Add([this] { OnSeedClick(); });
    Button& daily = skin::AddButton(*Root, "Daily", skin::ButtonKind::secondary);
    daily.GetNode().Place({0.5f, 0}, {108, kSeedY}, {128, skin::ButtonHeight});
    DailyLabel = daily.GetNode().Find("Label")->Get<Text>();
    daily.OnClick.Add([this] { OnDailyClick(); });
    // Writes both labels, so it must come after both buttons have been built.
    showSeed();

    Button& back = skin::AddButton(*Root, "Back", skin::ButtonKind::secondary);
    back.GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    back.GetNode().Place({0.5f, 0}, {-72, 30}, {128, skin::ButtonHeight});
    back.GetNode().Find("Label")->Get<Text>()->Value = "もどる";
    back.OnClick.Add([this] { OnBackClick(); });
    Button& pick = skin::AddButton(*Root, "Pick", skin::ButtonKind::primary);
    pick.GetNode().Place({0.5f, 0}, {72, 30}, {128, skin::ButtonHeight});
    pick.GetNode().Find("Label")->Get<Text>()->Value = "決定";
    pick.OnClick.Add([this] { OnPickClick(); });

    // Starts the panel one full height below its resting place at 0; OnBackClick() slides it back
    // to the same spot.
    Root->AnchoredPosition.y = -Height;
    MoveYTo(*Root, 0, SlideSeconds);
    PushBack();
}

// Selects a target: fills the frame, moves the arrow and stores the id that OnPickClick() will
// use. An id without a button, such as firstTarget's initial -1, changes nothing.
void PickTargetPresenter::onTargetClick(int id) {
    auto it = targets.find(id);
    if (it == targets.end())
        return;
    TargetIcon->Load("Hero/Icon/" + std::to_string(id));
    ItemTextMaster words = text->Hero(id);
    TargetName->Value = words.Name;
    TargetDesc->Value = words.Desc;
    // The button lies in the layout's space and the arrow in Root's, so the centre is carried over
    // through world coordinates.
    const Rect place = it->second->WorldRect();
    const Vec2 centre = Root->ToLocal(place.Center());
    Arrow->AnchoredPosition.x = centre.x;
    targetID = id;
}

void PickTargetPresenter::OnPickClick() {
    // The target is tested first, so that a press before any selection doesn't begin closing the
    // screen.
    if (targetID < 0 || !BeginClose())
        return;
    const int32_t hero = tavern->UserState.CurrentHero;
    const int32_t* exp = tavern->UserState.Hero.Get(hero);
    SceneShared* shared = SceneShared::Find(node());
    // A typed or daily seed is dealt exactly as it stands. Only a drawn one, from the shared scene
    // data if there is any and otherwise fresh, goes through TypableSeed().
    const uint64_t dealt =
        seed ? *seed : TypableSeed(shared ? shared->RunSeed() : Random::FreshSeed());
    try {
        Store::Save(StartRun(tavern->Level, dealt, kind, targetID, hero, exp ? *exp : 0));
    } catch (const StoreError& e) {
        // The run could not be written: say why and stay, so the player may try again.
        PickTarget->Value = e.what();
        // Takes back BeginClose() and registers the back key again; without this pair the panel
        // would stay up but ignore its buttons.
        EndClose();
        PushBack();
        return;
    }
    // The scene switch empties the back stack.
    app().LoadScene(RunSceneName);
}

// The seed label shows a number for a typed or handed-over seed only. During a daily run it reads
// as random although seed holds the day's value, and the daily button carries the tick instead.
void PickTargetPresenter::showSeed() {
    SeedLabel->Value = seed && kind != RunKind::daily ? SeedText(seed, kind) : "シード ランダム";
    DailyLabel->Value = kind == RunKind::daily ? "デイリー ✓" : "デイリー";
}

void PickTargetPresenter::OnSeedClick() {
    if (Busy() || Closing())
        return;
    // Held until the pad answers, so the daily button and a second pad stay shut out meanwhile.
    SetBusy(true);
    // The pad starts from a seed of the player's own; the day's seed is not offered for editing.
    const std::optional<uint64_t> shown = kind == RunKind::seeded ? seed : std::nullopt;
    SeedPadPresenter::Open(*node().Parent(), shown, [this](std::optional<uint64_t> typed) {
        SetBusy(false);
        seed = typed;
        // An empty answer returns the run to a drawn seed, even if the daily was chosen before.
        kind = typed ? RunKind::seeded : RunKind::fresh;
        showSeed();
    });
}

void PickTargetPresenter::OnDailyClick() {
    if (Busy() || Closing())
        return;
    // A second press gives the daily up. A seed typed before it is not restored, since the daily
    // had overwritten it.
    if (kind == RunKind::daily) {
        seed.reset();
        kind = RunKind::fresh;
        showSeed();
        return;
    }
    // One reading of the clock serves the history lookup, the seed and the date shown, so they
    // agree even when midnight UTC passes during the call.
    const int64_t now = Util::Now();
    RunHistory history;
    try {
        history = Store::LoadHistory();
    } catch (const StoreError& e) {
        // Seed and kind are still untouched here, so the earlier choice stands.
        PickTarget->Value = e.what();
        return;
    }
    if (const RunRecord* played = DailyRecord(history, now)) {
        // Once a day: the day's result stands until the next UTC date.
        PickTarget->Value = "今日のデイリーは " + std::to_string(played->Score) + "pt でした";
        return;
    }
    seed = DailySeed(now);
    kind = RunKind::daily;
    showSeed();
    PickTarget->Value = "デイリー " + UtcDate(now) + " (UTC)";
}

// BeginClose() lets a single close through; the node is destroyed only once the panel has slid
// out.
void PickTargetPresenter::OnBackClick() {
    if (!BeginClose())
        return;
    MoveYTo(*Root, -Height, SlideSeconds)->OnComplete([this] { DestroySelf(); });
}

}  // namespace hd
