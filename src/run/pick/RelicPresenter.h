#pragma once
// One relic as the chest and the shop show it: its picture with the badge of its rarity,
// its name and its description.
#include <cstdint>
#include <vector>

#include "engine/node/Component.h"
#include "engine/resource/Sprite.h"

namespace hd {

class Image;
class Node;
class Text;
class TextManager;
struct RelicRareMaster;

class RelicPresenter : public Component {
public:
    Image* Icon = nullptr;
    Image* Rare = nullptr;
    Text* Name = nullptr;
    Text* Desc = nullptr;
    // The rarity badges, rarity r at r − 1.
    std::vector<Sprite> RareSprite;

    // Builds the view inside parent (it fills parent's rectangle); under the badge, the
    // left column keeps room for the shop's price tag.
    static RelicPresenter& Create(Node& parent);
    // Throws std::out_of_range for a relic without a rarity, or a rarity without a badge.
    void Bind(int32_t relicID, const TextManager& text, const RelicRareMaster& rarity);
};

}  // namespace hd
