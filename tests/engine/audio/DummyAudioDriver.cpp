// The audio tests want SDL's dummy driver: it opens everywhere and plays to nothing. ctest is
// meant to set it, but gtest_discover_tests keeps only the first variable of an ENVIRONMENT
// list, so it is set here too (before main), unless the caller chose another driver.
#include <cstdlib>

namespace {
const bool dummyAudio = [] { return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0; }();
}  // namespace
