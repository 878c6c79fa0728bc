#pragma once
// Names the key that presses a node, for a keyboard or controller player: a small keycap
// with the key's name sits on the node's top-right corner, over its edge so it leaves the
// label free. It shows by the number badges' rule (once a key is used, gone on a tap) and
// only while the node stands in the front screen.
#include <string_view>

#include "engine/node/Component.h"

namespace hd {

class KeyHint : public Component {
public:
    enum class Key { back, main, skip, log, menu };

    KeyHint() = default;
    explicit KeyHint(Key key) : For(key) {}

    // The key's short name, or the controller's button; empty where a controller has none.
    static std::string_view Name(Key key, bool pad) {
        switch (key) {
            case Key::back:
                return pad ? "B" : "Esc";
            case Key::main:
                return pad ? "A" : "Enter";
            case Key::skip:
                return pad ? "" : "S";
            case Key::log:
                return pad ? "" : "L";
            case Key::menu:
                return pad ? "Start" : "Menu";
        }
        return "";
    }

    Key For = Key::main;
};

}  // namespace hd
