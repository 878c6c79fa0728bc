#pragma once
// Sits on the root of each scene's interface and makes one layout unit one display
// density's worth of pixels, so the interface has the same physical size on every phone.
// It also answers the safe area as insets in layout units, for the screens that keep
// their content clear of notches and system bars.
#include "engine/node/Component.h"
#include "ui/SafeAreaInsets.h"

namespace hd {

class BasePresenter : public Component {
public:
    // The display density from the platform's screen, asked once per process (1 when it
    // cannot be read, or when there is no platform yet).
    static float ScaleFactor();
    // The platform screen's safe area at ScaleFactor (zeros with no platform).
    static SafeAreaInsets SafeArea();

    // The unit is set when the presenter arrives, before the first layout, and again
    // whenever the interface changes size.
    void Awake() override { apply(); }
    void OnSizeChanged() override { apply(); }

private:
    void apply();
};

}  // namespace hd
