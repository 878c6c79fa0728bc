#pragma once
// A first-run hint: a small box near the top of the screen with a title and one or two
// lines, that pops open, stays a few seconds and shrinks away by itself. It catches no
// tap, so the screen below plays on as if it were not there.
#include <string>

#include "engine/node/Component.h"

namespace hd {

class Node;
class Text;

class HintBalloon : public Component {
public:
    static constexpr double StaySeconds = 6;
    static constexpr double ScaleSeconds = 0.15;

    enum class Edge { top, bottom };
    // The balloon over parent, inset units in from the given edge of parent.
    static HintBalloon& Show(Node& parent, const std::string& title, const std::string& text,
                             Edge edge, float inset, const std::string& name = "Hint");

    Node* Frame = nullptr;
    Text* Title = nullptr;
    Text* Body = nullptr;
};

}  // namespace hd
