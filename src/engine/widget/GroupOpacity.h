#pragma once
// A shared opacity for a whole subtree, multiplied down through nested groups. A group
// can also stop its subtree from taking input, or leave it visible but not interactable.
// A fully transparent group never takes input.
#include "engine/node/Component.h"

namespace hd {

class GroupOpacity : public Component {
public:
    GroupOpacity() = default;
    explicit GroupOpacity(float alpha) : Alpha(alpha) {}

    float Alpha = 1;
    bool Interactable = true;
    bool BlocksInput = true;

    void PrepareDraw(DrawContext& context) override;
};

// Whether no group on the node or above it has switched interaction off: the rule every
// control (button, slider) obeys besides its own flag.
bool GroupsInteractable(const Node& node);

}  // namespace hd
