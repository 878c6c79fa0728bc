#pragma once
// Experience points per spec, or a change of them. The level of a spec comes from its
// points through RankRate over the table of spec levels.
#include <cstdint>

#include "model/Enums.h"

namespace hd {

struct Spec {
    int32_t Visual = 0;
    int32_t Body = 0;
    int32_t Intel = 0;
    int32_t Luck = 0;

    // Reads the points of a spec; any other value reads 0.
    int32_t operator[](SpecType t) const {
        switch (t) {
            case SpecType::visual:
                return Visual;
            case SpecType::body:
                return Body;
            case SpecType::intel:
                return Intel;
            case SpecType::luck:
                return Luck;
        }
        return 0;
    }
    // Writes the points of a spec; any other value writes nothing.
    void Set(SpecType t, int32_t v) {
        switch (t) {
            case SpecType::visual:
                Visual = v;
                return;
            case SpecType::body:
                Body = v;
                return;
            case SpecType::intel:
                Intel = v;
                return;
            case SpecType::luck:
                Luck = v;
                return;
        }
    }

    friend Spec operator+(const Spec& a, const Spec& b) {
        return {a.Visual + b.Visual, a.Body + b.Body, a.Intel + b.Intel, a.Luck + b.Luck};
    }
    friend bool operator==(const Spec&, const Spec&) = default;
};

}  // namespace hd
