#pragma once
// The heroes: how many there are, the colour each is tinted with, and the experience
// table of hero levels, which decide the skills that apply.
#include <cstdint>
#include <vector>

#include "model/ThemeColor.h"

namespace hd {

struct HeroMaster {
    int32_t Num = 0;
    std::vector<ThemeColor> Theme;  // one per hero ID
    std::vector<int32_t> ExpTable;  // hero level thresholds

    friend bool operator==(const HeroMaster&, const HeroMaster&) = default;
};

}  // namespace hd
