#pragma once
// Children side by side from the left (see LinearLayout).
#include "engine/widget/LinearLayout.h"

namespace hd {

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

}  // namespace hd
