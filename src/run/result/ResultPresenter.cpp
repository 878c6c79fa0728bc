/*
 * Opens the results over a scene and plays them in timed steps. Open builds the node tree with
 * empty labels, copies the run into the presenter and starts reveal, a coroutine that fills the
 * labels and finally enables the Next button. OnNextClick slides only the content panel away and
 * opens the score screen under this same node. The smoke is an image on the node itself, so it
 * outlives the panel.
 */
#include "run/result/ResultPresenter.h"

#include "engine/audio/MusicPlayer.h"
#include "engine/audio/VolumeTween.h"
#include "engine/routine/Awaits.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "run/PresenterExtension.h"
#include "run/RunController.h"
#include "run/menu/Hints.h"
#include "run/result/ResultLook.h"
#include "run/result/ResultScorePresenter.h"
#include "run/title/SeedPadPresenter.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "ui/BasePresenter.h"
#include "ui/Skin.h"

namespace hd {

using namespace PresenterExtension;

namespace {
constexpr float kSmokeAlpha = 0.8f;
constexpr float kIcon = 96;
constexpr float kIconApart = 84;  // from the middle to each portrait's centre

// A portrait with its name under it, left or right of the middle.
void addPlayer(Node& players, const char* side, float x, Image*& icon, Text*& name) {
    Node& iconNode = players.Add(std::string(side) + "Icon");
    iconNode.Place({0.5f, 1}, {x, 0}, {kIcon, kIcon});
    icon = &iconNode.AddComponent<Image>();
    icon->PreserveAspect = true;
    icon->CatchClicks = false;
    name = &skin::AddLabel(players, std::string(side) + "Name", skin::TitleSize, skin::Paper,
                           Align::upperCenter);
    // The name is 2 * 84 - 8 = 160 wide and the two centres are 168 apart, which leaves a gap of 8
    // between long names.
    name->GetNode().Place({0.5f, 1}, {x, -kIcon - 8}, {2 * kIconApart - 8, 32});
}
}  // namespace

ResultPresenter& ResultPresenter::Open(Node& parent, ResultRequest request) {
    Node& node = parent.Add("Result");
    node.Stretch();
    auto& self = node.AddComponent<ResultPresenter>();
    self.Goal = request.Goal;
    self.DeadMessage = std::move(request.DeadMessage);
    self.Callback = std::move(request.Callback);
    // Must come before the read: the failure branch hides Root, which build creates.
    self.build();
    // A save that cannot be read has nothing to settle: its message shows, and the
    // caller goes on as after the results.
    const RunEnd end = request.End;
    if (!RunController::Answer([&self, end] {
            self.run = ResultRun::Read(self.node());
            // Set after the read, because Read returns a whole ResultRun whose End is the default
            // and would overwrite it.
            self.run.End = end;
        })) {
        self.Root->SetActive(false);
        // The callback is passed as a parameter, not captured, so the coroutine keeps its own
        // copy; the closure is gone once this statement ends. Waiting a frame lets Open return its
        // reference before the callback can destroy the node.
        self.StartRoutine([](std::function<void()> callback) -> Routine {
            co_await WaitFrame();
            if (callback)
                callback();
        }(self.Callback));
        return self;
    }
    self.StartRoutine(self.reveal());
    // Low, above the Next button and the seed: the portraits, their names and the day stay
    // in view.
    ShowHintOnce(parent, hint::Result, true, result::FootHeight + 24);
    return self;
}

void ResultPresenter::build() {
    Smoke = &node().AddComponent<Image>(Color::Black().WithAlpha(0));
    Node& root = node().Add("Root");
    const SafeAreaInsets safe = BasePresenter::SafeArea();
    root.Stretch({16.0f + safe.Left, 16.0f + safe.Right, 56.0f + safe.Top, 16.0f + safe.Bottom});
    Root = &root;

    Node& players = root.Add("Players");
    players.SetAnchors({0, 1}, {1, 1});
    players.Pivot = {0.5f, 1};
    players.SizeDelta = {0, kIcon + 60};
    Players = &players;
    addPlayer(players, "Left", -kIconApart, LeftIcon, LeftName);
    addPlayer(players, "Right", kIconApart, RightIcon, RightName);
    Text& vs = skin::AddLabel(players, "Versus", skin::TitleSize, skin::Paper, Align::middleCenter);
    vs.GetNode().Place({0.5f, 1}, {0, -kIcon / 2 + 16}, {48, 32});
    vs.Value = "vs";

    Score = &skin::AddLabel(root, "Score", 24, skin::Paper, Align::middleCenter);
    Score->GetNode().Place({0.5f, 0.5f}, {0, 40}, {300, 40});
    Message = &skin::AddLabel(root, "Message", skin::BodySize, skin::Paper, Align::upperCenter);
    Message->GetNode().Place({0.5f, 0.5f}, {0, -50}, {300, 120});
    Seed = &skin::AddLabel(root, "Seed", 13, skin::Paper, Align::middleCenter);
    Seed->GetNode().Place({0.5f, 0}, {0, result::FootHeight + 24}, {300, 24});
    NextButton = &result::AddNextButton(root, Next);
    NextButton->OnClick.Add([this] { OnNextClick(); });
}

// Used when the request brought no DeadMessage. A run read from the store has no death to name, so
// it gets DropCuase whatever its gauges say.
std::string ResultPresenter::defaultMessage() const {
    const ResultTextMaster text = textMgr(node()).Result();
    if (!run.InRun)
        return text.DropCuase;
    // The death check without revivals names the gauge that ran out; a run ended with
    // every gauge above zero counts as the hearts'.
    switch (level(node()).CheckAlive(run.Game.Player.Life, {}).Cause) {
        case LifeType::money:
            return text.MoneyCuase;
        case LifeType::energy:
            return text.EnergyCuase;
        case LifeType::heart:
            break;
    }
    return text.HeartCuase;
}

// The waits add up to 1 + 1 + 1.5 = 3.5 seconds, the value of RevealSeconds, so a change to one
// needs a change to the other. texts and music are references held across the waits, while text is
// a copy kept in the coroutine.
Routine ResultPresenter::reveal() {
    const TextManager& texts = textMgr(node());
    const ResultTextMaster text = texts.Result();
    MusicPlayer& music = bgm(node());
    Smoke->Tint.a = 0;
    Players->SetActive(false);
    Score->Value.clear();
    Message->Value.clear();
    Seed->Value.clear();
    Next->Value.clear();
    NextButton->Interactable = false;

    // Not awaited: the smoke and the music fade run side by side during the one-second wait below.
    FadeTo(*Smoke, kSmokeAlpha, 1);
    // On a goal the story's tune plays on.
    if (!Goal)
        FadeVolume(tweens(), music, 0, 1);
    co_await WaitSeconds(1);

    Players->SetActive(true);
    const int32_t hero = run.User.CurrentHero;
    const int32_t target = run.Game.TargetID;
    LeftIcon->Load("Hero/Icon/" + std::to_string(hero));
    RightIcon->Load("Hero/Icon/" + std::to_string(target));
    LeftName->Value = texts.Hero(hero).Name;
    RightName->Value = texts.Hero(target).Name;
    co_await WaitSeconds(1);

    Score->Value = Format(text.Message, {std::to_string(run.Game.Board.Turn)});
    // A seed of zero counts as none and leaves the line empty.
    if (run.Game.Seed)
        Seed->Value = SeedText(run.Game.Seed, run.Game.Kind);
    co_await WaitSeconds(1.5);

    if (!Goal) {
        music.Play("Music/lost");
        // The fade above ended at volume 0, so without this the new tune would play unheard.
        music.SetVolume(1);
    }
    Message->Value = DeadMessage.empty() ? defaultMessage() : DeadMessage;
    result::EnableNext(*NextButton, *Next, text.Next);
}

void ResultPresenter::OnNextClick() {
    // left stops a second call from opening another score screen, and the Interactable test
    // refuses calls made before reveal has finished.
    if (left || !NextButton->Interactable)
        return;
    left = true;
    NextButton->Interactable = false;
    Node* root = Root;
    // The node is destroyed when its slide ends, so the member is cleared now and the completion
    // works on the local pointer.
    Root = nullptr;
    result::SlideOut(*root)->OnComplete([root] { root->Destroy(); });
    // Opened without waiting for the slide, so one panel comes in as the other leaves.
    ResultScorePresenter::Open(node(), run, Goal, Callback);
}

}  // namespace hd
