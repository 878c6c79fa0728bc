#pragma once
// One of the hero's four specs (魅力, 体力, 知力, 運) in the stats panel: its name and
// level, the flavour line of that level, a die for every level reached and the progress to
// the next one. The stats panel fills and animates it; a tap runs Callback, which opens that
// row's candies inside it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node/Component.h"
#include "engine/node/Signal.h"
#include "model/Enums.h"

namespace hd {

class AudioSource;
class Image;
class Node;
class Text;

class DrawerSpecPresenter : public Component {
public:
    // Builds the row at the end of parent (a column) with one die picture per level.
    static DrawerSpecPresenter& Create(Node& parent, SpecType type, int levels);

    Text* Name = nullptr;
    Text* Rank = nullptr;
    Text* Flavor = nullptr;
    std::vector<Image*> Dice;
    Image* Gauge = nullptr;
    Image* Arrow = nullptr;
    Node* Expand = nullptr;  // where the candy items open, below the row's own lines
    // Loops while the gauge moves; the other marks each level reached.
    std::unique_ptr<AudioSource> GaugeSE;
    std::unique_ptr<AudioSource> GaugeMaxSE;
    SpecType Type = SpecType::visual;
    // The points the row shows now (its level and gauge follow from them).
    int32_t Exp = 0;
    std::function<void()> Callback = [] {};
    // Raised with GaugeMaxSE, on each level the gauge fills through.
    Signal<> LevelUp;

    DrawerSpecPresenter();
    ~DrawerSpecPresenter() override;

    void OnClick() { Callback(); }
    void PlayLevelUp();
};

}  // namespace hd
