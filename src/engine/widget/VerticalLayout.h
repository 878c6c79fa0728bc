#pragma once
// A column: children one under the other from the top, with spacing between them. The
// sizing rules are LinearLayout's.
#include "engine/widget/LinearLayout.h"

namespace hd {

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
};

}  // namespace hd
