/*
 * Looks up texts by spec, card type or floor number. Each lookup returns a reference, into the
 * object itself except for the empty floor list, so the object must outlive its use. They differ
 * on odd input: a spec falls back, a card type throws and a floor is clamped.
 */
#include "story/MainTextMaster.h"

#include <algorithm>
#include <stdexcept>

namespace hd {

const MainTextMasterSpecItem& MainTextMasterSpec::operator[](SpecType spec) const {
    switch (spec) {
        case SpecType::body:
            return Body;
        case SpecType::intel:
            return Intel;
        case SpecType::luck:
            return Luck;
        default:
            return Visual;
    }
}

const std::string& MainTextMasterCard::operator[](CardType card) const {
    switch (card) {
        case CardType::visual:
            return Visual;
        case CardType::body:
            return Body;
        case CardType::intel:
            return Intel;
        case CardType::luck:
            return Luck;
        case CardType::work_visual:
        case CardType::work_body:
        case CardType::work_intel:
        case CardType::work_luck:
            return Work;
        case CardType::shop:
            return Shop;
        case CardType::date:
            return Date;
        case CardType::chest:
            return Chest;
        case CardType::rest:
            return Rest;
        case CardType::boss:
            return Boss;
    }
    // The switch has no default, so a value without a case of its own lands here.
    throw std::out_of_range("no card name for card type " +
                            std::to_string(static_cast<int32_t>(card)));
}

const std::string& MainTextMaster::FloorName(int32_t floor) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    // Must come before the clamp, whose upper bound would be 0 and lie below its lower bound of 1.
    if (Floor.empty())
        return none;
    const auto last = static_cast<int32_t>(Floor.size());
    // With three floors, floor 0 reads index 0 and floor 5 reads index 2.
    return Floor[static_cast<size_t>(std::clamp(floor, 1, last) - 1)];
}

}  // namespace hd
