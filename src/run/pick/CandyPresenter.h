#pragma once
// One candy as the picks show it: its picture, name and description, and the six faces
// of the die it is.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/node/Component.h"

namespace hd {

class Image;
class Node;
class Text;
class TextManager;

class CandyPresenter : public Component {
public:
    Image* Icon = nullptr;
    Text* Name = nullptr;
    Text* Desc = nullptr;
    std::vector<Image*> Dice;  // the face images, up to six

    // Builds the view inside parent (it fills parent's rectangle).
    static CandyPresenter& Create(Node& parent);
    void Bind(int32_t candyID, const TextManager& text, const std::array<int32_t, 6>& faces);
};

}  // namespace hd
