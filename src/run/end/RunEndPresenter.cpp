/*
 * Ends a run in three steps that share one stored settlement. Build lays out the dialog,
 * transparent and busy; Show works out the settlement, fills the labels from it and fades the
 * dialog in; OnNext stores that same settlement and loads the next run. Show must come before
 * OnNext, since it fills what OnNext stores. The busy flag holds the button back until the fade is
 * over.
 */
#include "run/end/RunEndPresenter.h"

#include "context/GameContext.h"
#include "engine/app/App.h"
#include "engine/widget/Button.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "run/PresenterExtension.h"
#include "run/RunController.h"
#include "run/RunScene.h"
#include "score/MissionScore.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "turn/RunSettle.h"
#include "ui/Skin.h"

namespace hd {

RunEndPresenter& RunEndPresenter::Build(Node& parent) {
    Node& root = parent.Add("RunEnd");
    root.Stretch();
    auto& self = root.AddComponent<RunEndPresenter>();
    root.AddComponent<GroupOpacity>(0.0f);
    // The scrim swallows every tap but the button's: a stray tap must not end the results.
    skin::AddScrim(root);
    Image& box = skin::AddBox(root, "Frame", "UI/dialog");
    Node& frame = box.GetNode();
    frame.Place({0.5f, 0.5f}, {0, 0}, {320, 440});
    self.Title = &skin::AddLabel(frame, "Title", skin::TitleSize, skin::Ink, Align::middleCenter);
    self.Title->GetNode().Place({0.5f, 1}, {0, -44}, {280, 48});
    self.Cause = &skin::AddLabel(frame, "Cause", skin::BodySize, skin::SoftInk, Align::upperCenter);
    self.Cause->GetNode().Place({0.5f, 1}, {0, -124}, {280, 96});
    self.Missions = &skin::AddLabel(frame, "Missions", skin::BodySize, skin::Ink, Align::upperLeft);
    self.Missions->GetNode().Place({0.5f, 1}, {0, -256}, {280, 150});
    self.Score =
        &skin::AddLabel(frame, "Score", skin::TitleSize, skin::Accent, Align::middleCenter);
    self.Score->GetNode().Place({0.5f, 0}, {0, 96}, {280, 32});
    Button& next = skin::AddButton(frame, "Next", skin::ButtonKind::primary);
    next.GetNode().Place({0.5f, 0}, {0, 44}, {200, skin::ButtonHeight});
    next.OnClick.Add([&self] { self.OnNext(); });
    // Space and Enter press it, as the screen's one way on.
    next.KeyboardClick = true;
    self.Next = &next;
    // Busy from the start, so that OnNext returns early until Show's fade has finished.
    self.SetBusy(true);
    return self;
}

void RunEndPresenter::Show(RunEnd how, const std::string& message) {
    end = how;
    RunController& run = *PresenterExtension::ctrl(node());
    const GameContext& ctx = run.Context();
    const ResultTextMaster result = run.Text().Result();
    // Kept in the member because OnNext stores this very result: the score on screen and the score
    // saved come from one calculation.
    settlement = SettleRun(ctx, how);

    Title->Value = Format(result.Message, {std::to_string(ctx.Board().Turn)});
    std::string cause;
    switch (how) {
        case RunEnd::heart:
            cause = result.HeartCuase;
            break;
        case RunEnd::energy:
            cause = result.EnergyCuase;
            break;
        case RunEnd::money:
            cause = result.MoneyCuase;
            break;
        case RunEnd::resign: {
            // Given up, the run ends as a death would: by the gauge that is out, else the
            // hearts.
            const Life& life = ctx.Player().Life;
            // Hearts come first: with none left the cause is the hearts, whatever the gauges say.
            // With hearts left, energy is asked before money, so 2 hearts, 0 energy and 0 money
            // give the energy text. With nothing run out, the last branch gives the heart text
            // too.
            cause = life.Energy <= 0 && life.Heart > 0  ? result.EnergyCuase
                    : life.Money <= 0 && life.Heart > 0 ? result.MoneyCuase
                                                        : result.HeartCuase;
            break;
        }
        // The other ends have no cause text of their own, so the label shows just the message, or
        // stays empty.
        default:
            break;
    }
    // The message goes above the cause, with a line break only when both exist.
    if (!message.empty())
        cause = cause.empty() ? message : message + "\n" + cause;
    Cause->Value = cause;

    std::string rows;
    for (const MissionAward& a : settlement.Score.Awards) {
        // Only awards marked First get a row, while the total below comes from the whole
        // settlement, so the rows need not add up to it.
        if (!a.First)
            continue;
        const int32_t count = settlement.Score.Count.at(a.MissionID);
        rows +=
            (a.New ? "★ " : "・ ") + MissionEntryName(result.Mission, a.MissionID, count) + "\n";
    }
    Missions->Value = rows;
    Score->Value = MissionTotalText(settlement.Score.Total);
    Next->GetNode().Find("Label")->Get<Text>()->Value = result.Next;

    auto& group = *node().Get<GroupOpacity>();
    // Busy is lifted in the completion callback, not here, so a press during the fade does
    // nothing.
    FadeTo(group, 1, 0.3)->OnComplete([this] { SetBusy(false); });
}

void RunEndPresenter::OnNext() {
    if (Busy())
        return;
    // Answer runs the store step given to it and reports whether saving worked; the next run is
    // asked for only after that.
    RunController& run = *PresenterExtension::ctrl(node());
    // The profile first, then the run: a failure in between never loses the score.
    const bool saved = run.Answer([this] { StoreSettlement(settlement); });
    // A save that failed has shown its message; the button stays for another try.
    if (!saved || !BeginClose())
        return;
    LoadRunScene(App::Current(), run.NextRun());
}

}  // namespace hd
