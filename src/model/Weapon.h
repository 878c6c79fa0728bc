#pragma once
// The candy IDs the hero rolls in a check of each spec. Lists only grow.
#include <cstdint>
#include <vector>

#include "model/Enums.h"

namespace hd {

struct Weapon {
    std::vector<int32_t> Visual;
    std::vector<int32_t> Body;
    std::vector<int32_t> Intel;
    std::vector<int32_t> Luck;

    // The list of a spec itself (so that appending changes the weapon); none for others.
    std::vector<int32_t>* operator[](SpecType t) {
        switch (t) {
            case SpecType::visual:
                return &Visual;
            case SpecType::body:
                return &Body;
            case SpecType::intel:
                return &Intel;
            case SpecType::luck:
                return &Luck;
        }
        return nullptr;
    }
    const std::vector<int32_t>* operator[](SpecType t) const {
        return (*const_cast<Weapon*>(this))[t];
    }
    friend bool operator==(const Weapon&, const Weapon&) = default;
};

}  // namespace hd
