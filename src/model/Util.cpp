/*
 * Draws random permutations from the caller's Random, so the same stream state gives the same
 * order, and reads the system clock.
 */
#include "model/Util.h"

#include <chrono>

namespace hd::Util {

std::vector<int32_t> RandList(Random& rng, int32_t length) {
    std::vector<int32_t> rest;
    std::vector<int32_t> out;
    if (length <= 0)
        return out;
    rest.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i)
        rest.push_back(i);
    out.reserve(rest.size());
    for (int32_t i = 0; i < length; ++i) {
        const int32_t j = rng.Range(0, static_cast<int32_t>(rest.size()));
        out.push_back(rest[static_cast<size_t>(j)]);
        // Removing the pick prevents repeats: for length 3, draws 1, 1, 0 give 1, 2, 0.
        rest.erase(rest.begin() + j);
    }
    return out;
}

int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace hd::Util
