#pragma once
// The run history in the tavern: a chart of the score and the final day over every run
// settled so far, and the runs newest first. Tapping a run shows the missions it
// fulfilled and offers its seed, which starts a new run on the same calendar through the
// title controls (a saved run is settled first, as for any new game).
#include <cstdint>
#include <vector>

#include "model/RunRecord.h"
#include "ui/Screen.h"

namespace hd {

class Text;

class HistoryPresenter : public Screen {
public:
    static constexpr float RowHeight = 56;  // the least: large letters grow a row
    static constexpr float ChartHeight = 120;
    // The chart shows at most this many of the latest runs, a bar each.
    static constexpr size_t ChartRuns = 60;

    // Builds the screen as "History" over the whole of parent, reading the history file
    // (a file that cannot be read shows its message instead of the runs).
    static HistoryPresenter& Open(Node& parent);

    Node* Chart = nullptr;
    Node* Rows = nullptr;  // "Row0" is the newest run
    Node* Detail = nullptr;
    Text* Message = nullptr;
    const RunHistory& History() const { return history; }

    // Shows the missions and the seed of the run newest-first number i.
    void OnRowClick(size_t i);
    // Starts a new run on the shown run's seed.
    void OnPlaySeedClick();
    void OnCloseClick();

protected:
    void OnBack() override;

private:
    void build();
    void buildChart(Node& chart);
    void buildRow(size_t i);
    const RunRecord& newest(size_t i) const { return history[history.size() - 1 - i]; }

    RunHistory history;
    size_t shown = 0;
};

// The end of a run as the history reads it: "ゴール", the gauge that ran out, or "リタイア".
const char* RunEndWord(int32_t end);

}  // namespace hd
