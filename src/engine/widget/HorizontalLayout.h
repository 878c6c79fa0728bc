#pragma once
// A row: children side by side from the left, with spacing between them. The sizing
// rules are LinearLayout's.
#include "engine/widget/LinearLayout.h"

namespace hd {

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

}  // namespace hd
