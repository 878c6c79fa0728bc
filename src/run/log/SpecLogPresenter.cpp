/*
 * Turns the context's recorded gains into one line of text each and lists them on the shared log
 * page. BuildSpecLog builds the page, sets the column and row template, then calls Fill, which
 * needs both. Nothing here waits for layout, because the list stays at its top.
 */
#include "run/log/SpecLogPresenter.h"

#include <stdexcept>

#include "context/GameContext.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "story/MainTextMaster.h"
#include "story/TextManager.h"
#include "ui/Skin.h"

namespace hd {

namespace {

constexpr SpecType kSpecs[] = {SpecType::visual, SpecType::body, SpecType::intel, SpecType::luck};

Text& addRow(Node& parent) {
    Text& row = skin::AddLabel(parent, "Row", skin::BodySize, skin::Ink, Align::upperLeft);
    row.LineSpacing = 1.15f;
    row.GetNode().AddComponent<LayoutElement>().MinHeight = 24;
    return row;
}

}  // namespace

std::optional<std::string> SpecLogRow(const GainSpec& gain, const TextManager& text,
                                      const MainTextMaster& main) {
    // The record holds the change and the new value, so the old one is worked out: a gain of 3
    // that reached 15 prints as 12=>15.
    std::string row;
    for (SpecType spec : kSpecs) {
        const int32_t by = gain.Gain[spec];
        if (by == 0)
            continue;
        const int32_t to = gain.To[spec];
        row += main.Spec[spec].Name + ": " + std::to_string(to - by) + "=>" + std::to_string(to);
    }
    // Tested before the cause is added; after that the row could no longer be empty.
    if (row.empty())
        return std::nullopt;
    row += " (";
    // Relic names are joined by commas, as in (A,B); a missing or empty relic list falls back to
    // the card's name.
    if (gain.Relic && !gain.Relic->empty()) {
        for (std::size_t i = 0; i < gain.Relic->size(); ++i)
            row += (i == 0 ? "" : ",") + text.Relic((*gain.Relic)[i]).Name;
    } else {
        row += main.Card[gain.Card];
    }
    return row + ")";
}

void SpecLogPresenter::Fill(const GameContext& ctx, const TextManager& text,
                            const MainTextMaster& main) {
    if (!Logs || !RowPrefab)
        throw std::logic_error("SpecLogPresenter: the rows' column or the row template is missing");
    // Rows are added after any already there, so filling the same log twice would repeat them.
    for (const GainSpec& gain : ctx.Log()) {
        if (std::optional<std::string> row = SpecLogRow(gain, text, main))
            RowPrefab(*Logs).Value = std::move(*row);
    }
    pushClose();
}

SpecLogPresenter& BuildSpecLog(Node& parent, const GameContext& ctx, const TextManager& text,
                               const MainTextMaster& main) {
    Node& root = parent.Add("SpecLog");
    auto& log = root.AddComponent<SpecLogPresenter>();
    log.BuildPage(main.MenuLog);
    log.Logs = log.Rows;
    log.RowPrefab = addRow;
    log.Fill(ctx, text, main);
    return log;
}

}  // namespace hd
