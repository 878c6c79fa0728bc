#pragma once
// Children one under the other from the top (see LinearLayout).
#include "engine/widget/LinearLayout.h"

namespace hd {

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
};

}  // namespace hd
