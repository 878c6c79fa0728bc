#pragma once
// A small plate of the run's partner (the target hero): portrait, name and a number
// beside it. A passive view: its owner writes the texts.
#include "engine/node/Component.h"

namespace hd {

class Image;
class Text;

class BattlePlayerPresenter : public Component {
public:
    Image* Icon = nullptr;
    Text* Name = nullptr;
    Text* Score = nullptr;

    static BattlePlayerPresenter& Build(Node& parent);
};

}  // namespace hd
