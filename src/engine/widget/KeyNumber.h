#pragma once
// Names a button's number key: pressing 1 to 9 clicks the button of the front screen that
// carries that number (a card of the hand, an offer). While a keyboard is in use the
// number is shown in a badge on the button's top-left corner.
#include "engine/node/Component.h"

namespace hd {

class KeyNumber : public Component {
public:
    KeyNumber() = default;
    explicit KeyNumber(int number) : Number(number) {}

    int Number = 0;
};

}  // namespace hd
