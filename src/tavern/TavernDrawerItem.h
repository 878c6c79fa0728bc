#pragma once
// One entry of the tavern's side drawer: a picture and a label across the panel, the
// whole row a button a thumb can hit. What a tap does is the drawer's to say.
#include <functional>
#include <string>

#include "engine/node/Component.h"

namespace hd {

class Image;
class Node;
class Text;

class TavernDrawerItem : public Component {
public:
    static constexpr float Height = 52;
    static constexpr float IconSize = 40;

    // Builds an empty entry at the end of parent (a column) and returns it.
    static TavernDrawerItem& Create(Node& parent, const std::string& name);

    Image* Icon = nullptr;
    Text* Title = nullptr;
    std::function<void()> Callback = [] {};

    void OnClick() { Callback(); }
};

}  // namespace hd
