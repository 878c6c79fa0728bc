// Linked into every test program that opens SDL: the offscreen video driver and the dummy
// audio driver unless the environment names others, so the tests run on any machine.
#include <cstdlib>

namespace {

const bool headless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace

// Under the address sanitizer: the video drivers that SDL loads keep allocations past
// SDL_Quit and are unloaded before the leak check can name them. Leaks of our own code
// show in the core's test programs, which never load SDL.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
