#pragma once
// The tune a story opens with on a floor. Training days and chests share one script
// for every floor, so their "daily" tune is chosen here by the floor the run is on:
// the forest keeps "daily", the floors above play one of their own.
#include <algorithm>
#include <cstdint>
#include <string>

namespace hd {

inline std::string FloorMusic(const std::string& music, int32_t floor) {
    static const char* const above[] = {"daily_cave", "daily_tower", "daily_castle"};
    if (music != "daily" || floor <= 1)
        return music;
    return above[std::min<int32_t>(floor, 4) - 2];
}

}  // namespace hd
