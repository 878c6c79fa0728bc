/*
 * Works out which ability a card belongs to and, under high contrast, marks a node with an outline
 * and that ability's lettered badge.
 */
#include "run/SpecMarks.h"

#include "engine/node/Node.h"
#include "run/drawer/DrawerLook.h"
#include "story/MainTextMaster.h"
#include "ui/AccessLook.h"
#include "ui/ContrastMarks.h"
#include "ui/Letters.h"

namespace hd {

std::string SpecLetter(const MainTextMaster& text, SpecType spec) {
    return std::string(FirstLetters(text.Spec[spec].Name, 1));
}

std::optional<SpecType> SpecOfCard(CardType card) {
    const auto value = static_cast<int32_t>(card);
    if (card >= CardType::visual && card <= CardType::luck)
        return static_cast<SpecType>(value);
    // Work cards run in the same order as the abilities, so work_visual itself gives ability value
    // 0 and the card after it 1.
    if (card >= CardType::work_visual && card <= CardType::work_luck)
        return static_cast<SpecType>(value - static_cast<int32_t>(CardType::work_visual));
    return std::nullopt;
}

void MarkSpec(Node& target, const MainTextMaster& text, std::optional<SpecType> spec) {
    if (!AccessLook::Current().HighContrast || target.Find("Outline"))
        return;
    contrast::AddOutline(target);
    if (spec)
        contrast::AddBadge(target, SpecLetter(text, *spec), drawer::SpecColor(*spec));
}

}  // namespace hd
