#include "ui/DensityCache.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/platform/Display.h"

namespace hd {

namespace {
void complain(const char* why) {
    std::fprintf(stderr, "hundred-days: cannot read the display density (%s); using 1\n", why);
}
}  // namespace

float DensityCache::Get(const Display* display) {
    if (cache != Unset) {
        return cache;
    }
    if (!display) {
        return 1;
    }
    // Set before asking, so that a failed ask leaves the baseline behind for good.
    cache = 1;
    try {
        float density = display->Density();
        if (std::isfinite(density) && density > 0) {
            cache = density;
        } else {
            complain("no positive number");
        }
    } catch (const std::exception& error) {
        complain(error.what());
    } catch (...) {
        complain("unknown error");
    }
    return cache;
}

}  // namespace hd
