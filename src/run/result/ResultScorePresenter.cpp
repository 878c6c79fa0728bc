/*
 * Settles the run as soon as the screen opens, then plays the finished result back. Open computes
 * the settlement, build makes the empty list, the sum line and the button, and play slides the
 * panel in and passes the awards to show one at a time. The items map keeps one row per mission
 * ID, so a repeated award rewrites its row. OnNextClick passes the settlement on to the hero
 * screen.
 */
#include "run/result/ResultScorePresenter.h"

#include "engine/audio/AudioSource.h"
#include "engine/routine/Awaits.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "run/PresenterExtension.h"
#include "run/result/ResultHeroPresenter.h"
#include "run/result/ResultLook.h"
#include "run/result/ResultScoreItem.h"
#include "score/MissionScore.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "ui/Skin.h"

namespace hd {

using namespace PresenterExtension;

namespace {
constexpr float kSumHeight = 40;
// Far below any list: the scroll view's clamp brings the content's bottom into view.
constexpr float kBottom = 1e6f;
}  // namespace

ResultScorePresenter& ResultScorePresenter::Open(Node& parent, ResultRun run, bool goal,
                                                 std::function<void()> callback) {
    Node& node = parent.Add("ResultScore");
    node.Stretch();
    auto& self = node.AddComponent<ResultScorePresenter>();
    self.Goal = goal;
    self.Callback = std::move(callback);
    self.run = std::move(run);
    self.text = textMgr(node).Result();
    // Works on self.run because the parameter has already been moved from.
    self.settlement =
        SettleRun(level(node).Mission, self.run.Game, self.run.User, goal, self.run.InRun);
    self.build();
    self.StartRoutine(self.play());
    return self;
}

void ResultScorePresenter::build() {
    Node& root = result::AddPanel(node());
    Root = &root;
    Node& view = root.Add("Items");
    // The bottom inset is 76 + 40 + 8 = 124: the sum line covers 76 to 116 above the panel's foot,
    // and the list ends 8 above it.
    view.Stretch({12, 12, 12, result::FootHeight + kSumHeight + 8});
    Items = &skin::AddScrollColumn(view, "Content", {0, 0, 0, 0}, 4);

    Node& sum = root.Add("Sum");
    sum.SetAnchors({0, 0}, {1, 0});
    sum.Pivot = {0.5f, 0};
    sum.SizeDelta = {-24, kSumHeight};
    sum.AnchoredPosition = {0, result::FootHeight};
    sum.AddComponent<Image>(skin::Quiet).CatchClicks = false;
    Ticket = &skin::AddLabel(sum, "Ticket", skin::TitleSize, skin::Ink, Align::middleLeft);
    Ticket->GetNode().Stretch({12, 12, 0, 0});
    Total = &skin::AddLabel(sum, "Total", skin::TitleSize, skin::Accent, Align::middleRight);
    Total->GetNode().Stretch({12, 12, 0, 0});

    NextButton = &result::AddNextButton(root, Next);
    NextButton->OnClick.Add([this] { OnNextClick(); });
}

ResultScoreItem* ResultScorePresenter::Item(int32_t missionID) const {
    auto it = items.find(missionID);
    return it == items.end() ? nullptr : it->second;
}

Routine ResultScorePresenter::play() {
    Total->Value = MissionTotalText(0);
    Ticket->Value = Format(text.Ticket, {std::to_string(run.User.Ticket)});
    NextButton->Interactable = false;
    Next->Value.clear();
    co_await TweenPtr(result::SlideIn(*Root));
    // The slide's 0.2 seconds count towards FirstAwardSeconds, so 0.5 remain and the first award
    // comes 0.7 seconds after the slide began. With no awards, Next is enabled right after this
    // wait.
    co_await WaitSeconds(FirstAwardSeconds - result::SlideSeconds);
    for (const MissionAward& award : settlement.Score.Awards) {
        show(award);
        co_await WaitSeconds(AwardSeconds);
    }
    result::EnableNext(*NextButton, *Next, text.Next);
}

// An award carries its own count, points and running total, so the labels are overwritten, not
// added to. The ticket line changes only when a new mission gets its first row.
void ResultScorePresenter::show(const MissionAward& award) {
    const int32_t id = award.MissionID;
    ResultScoreItem* item = Item(id);
    if (!item) {
        item = &ResultScoreItem::Create(*Items, "Item" + std::to_string(id));
        items[id] = item;
        if (award.New) {
            item->Unlock->Play();
            Ticket->Value = Format(text.Ticket, {std::to_string(award.Ticket)});
        } else {
            item->HideBadge();
            item->Show->Play();
        }
    } else {
        item->Show->Play();
    }
    item->Name->Value = MissionEntryName(text.Mission, id, award.Count);
    item->Point->Value = std::to_string(award.Point);
    Total->Value = MissionTotalText(award.Total);
    // Done for repeated awards too, so the list scrolls to its end even when the changed row is
    // further up.
    Items->AnchoredPosition.y = kBottom;
}

void ResultScorePresenter::OnNextClick() {
    if (left || !NextButton->Interactable)
        return;
    left = true;
    NextButton->Interactable = false;
    Node* self = &node();
    result::SlideOut(*Root)->OnComplete([self] { self->Destroy(); });
    // Opened beside this node, not inside it, because this node is destroyed when its slide ends.
    ResultHeroPresenter& hero = ResultHeroPresenter::Open(*node().Parent(), run);
    // Filled in after Open has returned, so the hero screen cannot rely on these values while it
    // is opening.
    hero.Score = settlement.Score.Total;
    hero.UnlockMission = settlement.Score.NewMission;
    hero.Settlement = settlement;
    hero.Callback = Callback;
    hero.Goal = Goal;
}

}  // namespace hd
