#pragma once
// Relic rarities, shop prices and the lots of each drop occasion: how many relics of
// each rarity enter the lottery of a shop, chest, date or boss.
#include <array>
#include <cstdint>
#include <vector>

#include "model/Enums.h"

namespace hd {

struct RelicRareMaster {
    struct RelicRareMasterLot {
        int32_t One = 0, Two = 0, Three = 0, Four = 0, Five = 0;
        // The lots of rarities 1 … 5 in order.
        std::array<int32_t, 5> Lots() const { return {One, Two, Three, Four, Five}; }
        friend bool operator==(const RelicRareMasterLot&, const RelicRareMasterLot&) = default;
    };

    std::vector<int32_t> Table;       // rarity of each relic ID, 1 … PriceTable length
    std::vector<int32_t> PriceTable;  // price of rarity r at r − 1
    RelicRareMasterLot Shop;
    RelicRareMasterLot Chest;
    RelicRareMasterLot Date;
    RelicRareMasterLot Boss;

    // The lots of an occasion; any value other than chest, date and boss reads Shop.
    const RelicRareMasterLot& operator[](RelicDropType type) const {
        switch (type) {
            case RelicDropType::chest:
                return Chest;
            case RelicDropType::date:
                return Date;
            case RelicDropType::boss:
                return Boss;
            default:
                return Shop;
        }
    }
    friend bool operator==(const RelicRareMaster&, const RelicRareMaster&) = default;
};

using RelicRareMasterLot = RelicRareMaster::RelicRareMasterLot;

}  // namespace hd
