#pragma once
// The growth log (成長の記録): one row for each time 魅力, 体力, 知力 or 運 grew since the
// run scene opened, with the old and new values of each that moved and what moved them
// (the relics, else the day's card). Opened from the run's menu; closes with its button or
// the back key.
#include <functional>
#include <optional>
#include <string>

#include "model/GameRecords.h"
#include "run/log/LogScreen.h"

namespace hd {

class GameContext;
class TextManager;
struct MainTextMaster;

class SpecLogPresenter : public LogScreen {
public:
    // The rows' column (LogScreen::Rows) and the row template, a single text.
    Node* Logs = nullptr;
    std::function<Text&(Node&)> RowPrefab;

    // A row for each gain in the context's log, then the back entry.
    void Fill(const GameContext& ctx, const TextManager& text, const MainTextMaster& main);
    // Fades out and destroys the log; once, however many taps and back presses arrive.
    void OnBackClick() { closePage(); }
};

// The row of one gain, "name: old=>new" for each spec that moved, in the order visual,
// body, intel, luck, then " (cause)"; nothing when no spec moved.
std::optional<std::string> SpecLogRow(const GainSpec& gain, const TextManager& text,
                                      const MainTextMaster& main);

// The growth log over parent for a 360 x 640 portrait screen, filled from ctx.Log().
SpecLogPresenter& BuildSpecLog(Node& parent, const GameContext& ctx, const TextManager& text,
                               const MainTextMaster& main);

}  // namespace hd
