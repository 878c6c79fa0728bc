/*
 * Feeds one process-wide display density to the app's layout unit and to the safe-area conversion,
 * so both use the same scale.
 */
#include "ui/BasePresenter.h"

#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "ui/DensityCache.h"

namespace hd {

namespace {
DensityCache& cache() {
    static DensityCache shared;
    return shared;
}
}  // namespace

float BasePresenter::ScaleFactor() {
    // A null screen yields 1 without being remembered, so a later call can still ask the device.
    return cache().Get(Platform::Exists() ? &Platform::Current().Screen() : nullptr);
}

SafeAreaInsets BasePresenter::SafeArea() {
    if (!Platform::Exists()) {
        return {};
    }
    const Display& screen = Platform::Current().Screen();
    return SafeAreaInsets::From(screen.ScreenSize(), screen.SafeArea(), ScaleFactor());
}

void BasePresenter::apply() {
    if (App::Exists())
        App::Current().SetUnit(ScaleFactor());
}

}  // namespace hd
