/*
 * Runs the title's start button and decides what a press leads to. OnPressStartClick() opens the
 * target picker when no run is saved, and otherwise the speed dial, whose buttons load the run or
 * ask about a new game. A confirmed new game first passes through the saved run's results, and
 * their callback leads on to the picker. showSpeedDial is the state the dial's handlers check, and
 * it changes at once, before the motions have ended. The motions are kept in dialTweens so that
 * opening and closing can finish each other's leftovers first.
 */
#include "run/title/PressStartPresenter.h"

#include <string>

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/anim/Tween.h"
#include "engine/app/App.h"
#include "engine/node/NodeTweens.h"
#include "engine/node/Stage.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "run/RunScene.h"
#include "run/result/ResultPresenter.h"
#include "run/title/PickTargetPresenter.h"
#include "scenes/DamagedSavePresenter.h"
#include "story/TextManager.h"
#include "tavern/TavernPresenter.h"
#include "ui/BackState.h"
#include "ui/DialogPresenter.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr Vec2 kStartSize{248, 56};
constexpr Vec2 kDialSize{208, 48};
constexpr float kDialGap = 12;

// A button of the controls: the hero's colour under a white label.
Image& addButton(Node& parent, const char* name, Vec2 size, float y, Color theme, Text*& label,
                 const std::string& caption) {
    Node& node = parent.Add(name);
    node.Place({0.5f, 0}, {0, y}, size);
    // The pivot at the foot makes y the height of the button's lower edge, which the stacking in
    // Create() and the hiding below the screen rely on.
    node.Pivot = {0.5f, 0};
    Image& image = node.AddComponent<Image>();
    image.Load("UI/button");
    image.Tint = theme;
    label = &skin::AddLabel(node, "Label", skin::ButtonSize, skin::OnAccent, Align::middleCenter);
    label->GetNode().Stretch({8, 8, 2, 2});
    label->Value = caption;
    label->Wrap = false;
    return image;
}
}  // namespace

PressStartPresenter& PressStartPresenter::Create(Node& layer, TavernPresenter& tavern,
                                                 const TextManager& text) {
    Node& root = layer.Add("PressStart");
    root.Stretch();
    auto& self = root.AddComponent<PressStartPresenter>();
    self.tavern = &tavern;
    self.text = &text;
    self.BackStack = &BackState::Shared();
    const int32_t hero = tavern.UserState.CurrentHero;
    // at() throws if the theme list has no colour for this hero.
    const ThemeColor t = tavern.Level.Hero.Theme.at(static_cast<size_t>(hero));
    const Color theme = Color::Rgba8(t.R, t.G, t.B);
    const TavernTextMaster& words = text.Tavern();

    // Added before the buttons so that it lies beneath them: the start button can still be pressed
    // while the dial is open, and then closes it.
    Node& scrim = root.Add("Scrim");
    scrim.Stretch();
    self.Scrim = &scrim.AddComponent<Image>(Color::Black().WithAlpha(0));
    scrim.AddComponent<Button>([&self] { self.OnScrimClick(); });
    scrim.SetActive(false);

    // Stacks the dial upwards from the start button: Continue at 16 + 56 + 12 = 84, NewGame at 84
    // + 48 + 12 = 144.
    const float dialY = ShownY + kStartSize.y + kDialGap;
    self.Continue =
        &addButton(root, "Continue", kDialSize, dialY, theme, self.ContinueLabel, words.Continue);
    self.NewGame = &addButton(root, "NewGame", kDialSize, dialY + kDialSize.y + kDialGap, theme,
                              self.NewGameLabel, words.NewGame);
    for (Image* dial : {self.Continue, self.NewGame}) {
        dial->GetNode().Scale = {0, 0};
        dial->GetNode().SetActive(false);
    }
    self.Continue->GetNode().AddComponent<Button>([&self] { self.OnContinueClick(); });
    self.NewGame->GetNode().AddComponent<Button>([&self] { self.OnNewGameClick(); });

    self.PressStart = &addButton(root, "Start", kStartSize, ShownY, theme, self.PressStartLabel,
                                 words.PressStart);
    Node& start = self.PressStart->GetNode();
    self.PressStartLabel->GetNode().Stretch({56, 12, 2, 2});
    Node& icon = start.Add("Icon");
    icon.Place({0, 0.5f}, {30, 0}, {40, 40});
    self.PressStartIcon = &icon.AddComponent<Image>();
    self.PressStartIcon->LoadFrame("Hero/" + std::to_string(hero), 1);
    self.PressStartIcon->CatchClicks = false;
    Button& button = start.AddComponent<Button>([&self] { self.OnPressStartClick(); });
    button.KeyboardClick = true;
    return self;
}

PressStartPresenter* PressStartPresenter::Find(const Node& from) {
    Stage* stage = from.GetStage();
    Node* title = stage ? stage->Root().Find("Tavern/Title/PressStart") : nullptr;
    return title ? title->Get<PressStartPresenter>() : nullptr;
}

Node& PressStartPresenter::startNode() const {
    return part("Start");
}

// The node's parent is the title layer and that layer's parent the scene, whose "Overlay" holds
// dialogs and panels. Without one the controls' own node serves, so callers always get a usable
// node.
Node& PressStartPresenter::overlay() const {
    Node* scene = node().Parent() ? node().Parent()->Parent() : nullptr;
    Node* layer = scene ? scene->Find("Overlay") : nullptr;
    return layer ? *layer : node();
}

// With the dial open, the button only closes it. confirmNewGame() also calls this after the
// results, to look for a saved run afresh.
void PressStartPresenter::OnPressStartClick() {
    if (showSpeedDial) {
        OnScrimClick();
        return;
    }
    bool saved = false;
    try {
        saved = Store::SingleGameStateExists();
    } catch (const StoreError& e) {
        // A damaged run file is never written over: keep it aside first, or leave.
        if (!e.DamagedFile().empty()) {
            DamagedSavePresenter::Open(overlay(), e);
            return;
        }
    }
    if (saved)
        openSpeedDial();
    else
        openPicker();
}

void PressStartPresenter::openSpeedDial() {
    // Must come before the nodes are activated: a closing motion still under way ends by
    // deactivating them, and would otherwise hide the dial just opened.
    completeDialTweens();
    showSpeedDial = true;
    Node& scrim = Scrim->GetNode();
    scrim.SetActive(true);
    Scrim->Tint = Scrim->Tint.WithAlpha(0);
    keep(FadeTo(*Scrim, ScrimAlpha, ScrimSeconds));
    for (Image* dial : {NewGame, Continue}) {
        dial->GetNode().SetActive(true);
        dial->GetNode().Scale = {0, 0};
    }
    auto newGame = ScaleTo(NewGame->GetNode(), 1, DialSeconds);
    // Continue, the nearer button, grows first and NewGame follows 0.05 s later.
    newGame->SetDelay(DialDelay);
    keep(newGame);
    keep(ScaleTo(Continue->GetNode(), 1, DialSeconds));
    // The token is kept so that closing the dial by another way also removes its back key entry.
    dialBack = BackStack->Push([this] { OnScrimClick(); });
}

// The one way to close the dial, shared by the scrim, the back key, the start button and a
// confirmed new game. The flag is cleared first, so a repeated call returns at once.
void PressStartPresenter::OnScrimClick() {
    if (!showSpeedDial)
        return;
    showSpeedDial = false;
    completeDialTweens();
    keep(FadeTo(*Scrim, 0, ScrimSeconds));
    keep(ScaleTo(NewGame->GetNode(), 0, DialSeconds));
    auto last = ScaleTo(Continue->GetNode(), 0, DialSeconds);
    // Continue shrinks last, ending at 0.05 + 0.1 = 0.15 s against NewGame's 0.1 s, so its
    // completion can put the nodes away.
    last->SetDelay(DialDelay);
    last->OnComplete([this] {
        for (Image* part : {Scrim, NewGame, Continue})
            part->GetNode().SetActive(false);
    });
    keep(last);
    BackStack->Remove(dialBack);
    dialBack = 0;
}

void PressStartPresenter::OnContinueClick() {
    // The dial's buttons stay active while they shrink; a tap in that time is ignored.
    if (!showSpeedDial)
        return;
    app().LoadScene(RunSceneName);
}

void PressStartPresenter::OnNewGameClick() {
    if (!showSpeedDial)
        return;
    askNewGame([this] { confirmNewGame(); });
}

// The seed travels through the question and the results inside the callbacks. With no saved run
// there is nothing to settle, and the picker opens directly.
void PressStartPresenter::StartSeeded(uint64_t seed) {
    if (!Store::SingleGameStateExists()) {
        openPicker(seed);
        return;
    }
    askNewGame([this, seed] {
        if (showSpeedDial)
            OnScrimClick();
        openResultsOfSavedRun([this, seed] { openPicker(seed); });
    });
}

void PressStartPresenter::askNewGame(std::function<void()> then) {
    // One question at a time: dialog is non-null from here until done() clears it.
    if (dialog)
        return;
    const TavernTextMaster& words = text->Tavern();
    DialogPresenter& box = DialogPresenter::Create(overlay(), "NewGameDialog");
    dialog = &box.GetNode();
    // The back key acts as the dialog's left button, which is cancel.
    std::size_t token = BackStack->Push([&box] { box.OnLeftClick(); });
    auto done = [this, token] {
        BackStack->Remove(token);
        dialog->Destroy();
        dialog = nullptr;
    };
    box.Show(words.NewGameDialogTitle, words.NewGameDialogDesc, words.NewGameDialogOK,
             [done, then = std::move(then)] {
                 // The dialog and its back key entry go first, because then() opens the next
                 // screen.
                 done();
                 then();
             });
    box.Left(words.NewGameDialogCancel, done);
}

void PressStartPresenter::confirmNewGame() {
    // Clears showSpeedDial; otherwise OnPressStartClick() below would only close the dial instead
    // of moving on.
    OnScrimClick();
    openResultsOfSavedRun([this] { OnPressStartClick(); });
}

void PressStartPresenter::openResultsOfSavedRun(std::function<void()> done) {
    // The saved run is scored and settled by its results before a new one can start.
    auto shown = std::make_shared<Node*>(nullptr);
    ResultRequest request;
    // The callback is made before the results screen exists, so it shares a holder that is filled
    // once Open() returns. Were it called earlier, the holder would still be null and nothing
    // would be destroyed.
    request.Callback = [shown, done = std::move(done)] {
        if (*shown)
            (*shown)->Destroy();
        done();
    };
    *shown = &ResultPresenter::Open(overlay(), std::move(request)).GetNode();
}

void PressStartPresenter::openPicker(std::optional<uint64_t> seed) {
    PickTargetPresenter::Create(overlay(), *tavern, *text, seed);
}

void PressStartPresenter::keep(std::shared_ptr<Tween> tween) {
    // Stored as a weak pointer, so the list doesn't prolong the life of a finished motion.
    dialTweens.push_back(tween);
}

void PressStartPresenter::completeDialTweens() {
    // Completing one may start nothing of ours, but a callback could: take the list first.
    std::vector<std::weak_ptr<Tween>> running;
    running.swap(dialTweens);
    for (auto& weak : running) {
        // Motions already gone or finished are passed over.
        if (auto tween = weak.lock(); tween && tween->IsPlaying())
            tween->Complete();
    }
}

void PressStartPresenter::ShowPressStart() {
    MoveYTo(startNode(), ShownY, SlideSeconds);
}

void PressStartPresenter::HidePressStart() {
    Node& start = startNode();
    // With the pivot at its foot, a button 56 high placed at -56 has its top edge exactly on the
    // screen's lower edge.
    MoveYTo(start, -start.SizeDelta.y, SlideSeconds);
}

}  // namespace hd
