/*
 * Shows the stored runs as a chart of the latest ones and a list of all, with a detail box for a
 * tapped run from which its seed can be played again. Open loads the history once; the chart reads
 * it in stored order, while rows and box look runs up through newest, so an index means the same
 * run in both. Detail points to the open box or is null, and shown is the index it was opened for.
 * Back closes the box first and the screen on the next press.
 */
#include "tavern/HistoryPresenter.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/widget/Button.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "run/PresenterExtension.h"
#include "run/title/PressStartPresenter.h"
#include "run/title/SeedPadPresenter.h"
#include "score/MissionScore.h"
#include "story/TextManager.h"
#include "turn/RunEnd.h"
#include "turn/RunStart.h"
#include "ui/AccessLook.h"
#include "ui/BasePresenter.h"
#include "ui/Skin.h"

namespace hd {

using namespace PresenterExtension;

namespace {
constexpr float kTop = 56;  // under the app bar
constexpr float kSide = 12;
constexpr float kScoreWidth = 64;
constexpr Color kDayInk = Color::Rgba8(0x3A, 0x7C, 0xA5);

// Gives the time in the device's own zone, such as 2024-05-01 09:30. That is 16 characters for a
// four-digit year, well within the buffer. localtime_r fills the local struct instead of a buffer
// shared by the whole process.
std::string localDate(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}
}  // namespace

// The number comes from a stored record, so it may match no enumerator; such a value leaves the
// switch and gets the same word as stuck and resign. Without a default case, compilers can warn
// when a new RunEnd is not handled.
const char* RunEndWord(int32_t end) {
    switch (static_cast<RunEnd>(end)) {
        case RunEnd::goal:
            return "ゴール";
        case RunEnd::heart:
            return "ハート切れ";
        case RunEnd::energy:
            return "体力切れ";
        case RunEnd::money:
            return "お金切れ";
        case RunEnd::calendar:
            return "暦の終わり";
        case RunEnd::stuck:
        case RunEnd::resign:
            break;
    }
    return "リタイア";
}

HistoryPresenter& HistoryPresenter::Open(Node& parent) {
    Node& node = parent.Add("History");
    node.Stretch();
    auto& self = node.AddComponent<HistoryPresenter>();
    std::string error;
    try {
        self.history = Store::LoadHistory();
    } catch (const StoreError& e) {
        error = e.what();
    }
    // A failed load leaves the history empty, and the screen is built all the same. The error is
    // written afterwards because build creates Message, and it replaces the words for an empty
    // history.
    self.build();
    if (!error.empty())
        self.Message->Value = error;
    self.PushBack();
    return self;
}

void HistoryPresenter::build() {
    Node& self = node();
    skin::AddScrim(self).Tint = skin::Paper;
    Node& root = self.Add("Root");
    const SafeAreaInsets safe = BasePresenter::SafeArea();
    // The safe-area insets are added to the screen's own margins, so the content stays clear of
    // notches and system bars.
    root.Stretch({kSide + safe.Left, kSide + safe.Right, kTop + safe.Top, kSide + safe.Bottom});

    // The title on a card of its own: over the see-through scrim the hall shows behind it.
    Node& head = root.Add("TitleCard");
    // Centred 22 below the top at a height of 44, the card ends at 44 and leaves 8 before the
    // chart at 52.
    head.Place({0, 1}, {0, -22}, {96, 44});
    head.Pivot = {0, 0.5f};
    head.AddComponent<Image>(skin::Paper).CatchClicks = false;
    Text& title = skin::AddLabel(head, "Title", skin::TitleSize, skin::Ink, Align::middleCenter);
    title.GetNode().Stretch();
    title.Value = "戦績";
    Button& close = skin::AddButton(root, "Close", skin::ButtonKind::secondary);
    close.GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    close.GetNode().SetAnchors({1, 1}, {1, 1});
    close.GetNode().Pivot = {1, 1};
    close.GetNode().AnchoredPosition = {0, 0};
    close.GetNode().Find("Label")->Get<Text>()->Value = "もどる";
    close.OnClick.Add([this] { OnCloseClick(); });

    Chart = &root.Add("Chart");
    Chart->SetAnchors({0, 1}, {1, 1});
    Chart->Pivot = {0.5f, 1};
    Chart->SizeDelta = {0, ChartHeight};
    Chart->AnchoredPosition = {0, -52};
    buildChart(*Chart);

    Message = &skin::AddLabel(root, "Message", skin::BodySize, skin::SoftInk, Align::middleCenter);
    Message->GetNode().Place({0.5f, 1}, {0, -52 - ChartHeight - 20}, {320, 32});
    if (history.empty())
        Message->Value = "まだ記録がありません";

    Node& view = root.Add("Runs");
    // Starts 40 below the chart, which leaves a band for the message between the two.
    view.Stretch({0, 0, 52 + ChartHeight + 40, 0});
    Rows = &skin::AddScrollColumn(view, "Content", {0, 0, 0, 0}, 4);
    for (size_t i = 0; i < history.size(); ++i)
        buildRow(i);
}

void HistoryPresenter::buildChart(Node& chart) {
    chart.AddComponent<Image>(skin::Quiet).CatchClicks = false;
    Text& legend = skin::AddLabel(chart, "Legend", 12, skin::SoftInk, Align::upperLeft);
    legend.GetNode().Stretch({6, 6, 4, 0});
    legend.Value = "■ スコア  ● 到達日";
    // Without runs the slot width below would divide by zero, so only the background and the
    // legend are drawn.
    if (history.empty())
        return;
    // The latest runs, oldest on the left; score and day each against their own highest.
    const size_t n = std::min(history.size(), ChartRuns);
    const size_t first = history.size() - n;
    // Starting from 1 keeps both divisors positive, even when every score is zero or negative.
    int32_t topScore = 1, topDay = 1;
    for (size_t i = first; i < history.size(); ++i) {
        topScore = std::max(topScore, history[i].Score);
        topDay = std::max(topDay, history[i].Day);
    }
    Node& plot = chart.Add("Plot");
    plot.Stretch({6, 6, 22, 6});
    // The plot is cut into equal shares of its width. With four runs a slot is 0.25, and the
    // second bar runs from 0.25 + 0.0375 = 0.2875 to 0.25 + 0.2125 = 0.4625.
    const float slot = 1.0f / static_cast<float>(n);
    for (size_t k = 0; k < n; ++k) {
        const RunRecord& r = history[first + k];
        const float x0 = slot * static_cast<float>(k);
        // A negative score counts as 0, or the bar's upper anchor would fall below its lower one.
        // A score of 300 under a highest of 600 gives a bar of half the plot's height.
        const float score = static_cast<float>(std::max(r.Score, 0)) / static_cast<float>(topScore);
        Node& bar = plot.Add("Score" + std::to_string(k));
        bar.SetAnchors({x0 + slot * 0.15f, 0}, {x0 + slot * 0.85f, score});
        // The anchors alone set the bar's size, so it follows the plot when that is resized.
        bar.SizeDelta = {0, 0};
        bar.AddComponent<Image>(skin::Accent).CatchClicks = false;
        const float day = static_cast<float>(r.Day) / static_cast<float>(topDay);
        Node& dot = plot.Add("Day" + std::to_string(k));
        // Both anchors are the same point, so the dot stays 6 by 6 whatever the plot's size, and
        // the highest day sits at the top edge.
        dot.SetAnchors({x0 + slot * 0.5f, day}, {x0 + slot * 0.5f, day});
        dot.SizeDelta = {6, 6};
        dot.AddComponent<Image>(kDayInk).CatchClicks = false;
    }
}

void HistoryPresenter::buildRow(size_t i) {
    const RunRecord& r = newest(i);
    const TextManager& texts = textMgr(node());
    Button& row = skin::AddButton(*Rows, "Row" + std::to_string(i), skin::ButtonKind::secondary);
    // The words decide the height: large letters grow the row rather than shrink to fit.
    Node& rowNode = row.GetNode();
    skin::AddWordColumn(rowNode, {8, 8, 6, 6}, RowHeight).Spacing = 2;
    // The button's own label serves as the row's first line and is restyled for it.
    Text& label = *rowNode.Find("Label")->Get<Text>();
    label.Alignment = Align::upperLeft;
    label.Size = 13;
    label.Wrap = true;
    label.Value =
        localDate(r.Time) + "  " + texts.Hero(r.HeroID).Name + " vs " + texts.Hero(r.TargetID).Name;
    // The score keeps a column of its own beside the run's end, clear of its words.
    Node& foot = rowNode.Add("Foot");
    auto& line = foot.AddComponent<HorizontalLayout>();
    line.Spacing = 8;
    line.ChildAlignment = Align::middleLeft;
    line.ControlChildWidth = line.ControlChildHeight = true;
    Text& end = skin::AddLabel(foot, "Line", 13, skin::SoftInk, Align::middleLeft);
    // Takes all the width the score leaves, which pushes the score to the right edge.
    end.GetNode().AddComponent<LayoutElement>().FlexibleWidth = 1;
    end.Value =
        std::to_string(r.Day) + "日目 " + RunEndWord(r.End) + "  " + SeedText(r.Seed, r.Kind);
    Text& score = skin::AddLabel(foot, "Score", skin::ButtonSize, skin::Accent, Align::middleRight);
    auto& width = score.GetNode().AddComponent<LayoutElement>();
    // Equal minimum and preferred widths give the scores the same column in every row, widened
    // along with the letters.
    width.MinWidth = width.PreferredWidth = AccessLook::Grown(kScoreWidth);
    score.Wrap = false;
    score.Value = MissionTotalText(r.Score);
    // Captures the index rather than the record; it stays valid because the history is not changed
    // after Open.
    row.OnClick.Add([this, i] { OnRowClick(i); });
}

void HistoryPresenter::OnRowClick(size_t i) {
    if (Busy() || i >= history.size())
        return;
    // Only one box exists at a time: an open one is removed before the next is built.
    if (Detail)
        Detail->Destroy();
    shown = i;
    const RunRecord& r = newest(i);
    Node& detail = node().Add("Detail");
    detail.Stretch();  // its veil covers the list, so only the box takes taps and keys
    Detail = &detail;
    skin::AddScrim(detail).Tint = Color::Black().WithAlpha(0.5f);
    Node& box = skin::AddBox(detail, "Box", "UI/panel").GetNode();
    // Taller under large letters; the buttons keep their place at the bottom.
    box.Place({0.5f, 0.5f}, {0, 0}, {320, AccessLook::Grown(360)});
    Text& head = skin::AddLabel(box, "Head", skin::BodySize, skin::Ink, Align::middleCenter);
    head.GetNode().Place({0.5f, 1}, {0, -AccessLook::Grown(30)}, {290, AccessLook::Grown(32)});
    head.Value = SeedText(r.Seed, r.Kind);
    const ResultTextMaster words = textMgr(node()).Result();
    std::string missions;
    for (const auto& [id, count] : r.Missions)
        missions += MissionEntryName(words.Mission, id, count) + "\n";
    Text& list = skin::AddLabel(box, "Missions", 13, skin::Ink, Align::upperLeft);
    // The upper inset clears the heading and grows with it, while the lower 112 is fixed, as the
    // two buttons are placed from the bottom edge.
    list.GetNode().Stretch({20, 20, AccessLook::Grown(56), 112});
    list.Value = missions.empty() ? "達成したミッションはありません" : missions;
    Button& play = skin::AddButton(box, "PlaySeed", skin::ButtonKind::primary);
    play.GetNode().Place({0.5f, 0}, {0, 84}, {240, skin::ButtonHeight});
    play.GetNode().Find("Label")->Get<Text>()->Value = "このシードで遊ぶ";
    // A run recorded without a seed cannot be replayed, so its button is disabled; OnPlaySeedClick
    // checks the seed again before reading it.
    play.Interactable = r.Seed.has_value();
    play.OnClick.Add([this] { OnPlaySeedClick(); });
    Button& close = skin::AddButton(box, "Close", skin::ButtonKind::secondary);
    close.GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    close.GetNode().Place({0.5f, 0}, {0, 32}, {240, skin::ButtonHeight});
    close.GetNode().Find("Label")->Get<Text>()->Value = "とじる";
    // Detail is set while this button exists, so OnBack removes just the box and the list stays
    // open.
    close.OnClick.Add([this] { OnBack(); });
}

void HistoryPresenter::OnPlaySeedClick() {
    if (!Detail || shown >= history.size() || !newest(shown).Seed)
        return;
    // Looked up before BeginClose, so that without a title presenter the history stays open and
    // usable.
    PressStartPresenter* title = PressStartPresenter::Find(node());
    if (!title || !BeginClose())
        return;
    // Copied before DestroySelf, which can take the history with it; afterwards only the local
    // seed and title are used.
    const uint64_t seed = *newest(shown).Seed;
    DestroySelf();
    title->StartSeeded(seed);
}

void HistoryPresenter::OnBack() {
    if (Detail) {
        Detail->Destroy();
        // Cleared so that the next back press closes the screen, and so that OnRowClick does not
        // destroy the same node twice.
        Detail = nullptr;
        return;
    }
    OnCloseClick();
}

// Reached from the close button and from back with no box open; BeginClose keeps a second call
// from destroying the screen again.
void HistoryPresenter::OnCloseClick() {
    if (!BeginClose())
        return;
    DestroySelf();
}

}  // namespace hd
