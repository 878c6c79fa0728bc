#pragma once
// One slot of the lottery's strip: the item's picture, its rarity badge below it and the
// lock laid over a prize not won yet. The lottery fills and focuses it; the slot itself
// knows nothing of the profile.
#include "engine/node/Component.h"

namespace hd {

class Image;
class Node;

class LotteryItem : public Component {
public:
    // Width of one slot in the strip; the strip steps by this much per item.
    static constexpr float Width = 64;

    Image* Icon = nullptr;
    Image* Rare = nullptr;
    Image* Lock = nullptr;

    // Builds an empty slot as the last child of parent (a row that lays it out).
    static LotteryItem& Create(Node& parent);

    bool Locked() const;
};

}  // namespace hd
