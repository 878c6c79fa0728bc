#pragma once
// The hero's three life gauges, used both as a state and as a delta (a gain or a loss
// that Level::LifeSum applies with clamping).
#include <cstdint>

#include "model/Enums.h"

namespace hd {

struct Life {
    int32_t Heart = 0;
    int32_t Energy = 0;
    int32_t Money = 0;

    // Reads the gauge of a type; any other value reads 0.
    int32_t operator[](LifeType t) const {
        switch (t) {
            case LifeType::heart:
                return Heart;
            case LifeType::energy:
                return Energy;
            case LifeType::money:
                return Money;
        }
        return 0;
    }
    // Writes the gauge of a type; any other value writes nothing.
    void Set(LifeType t, int32_t v) {
        switch (t) {
            case LifeType::heart:
                Heart = v;
                return;
            case LifeType::energy:
                Energy = v;
                return;
            case LifeType::money:
                Money = v;
                return;
        }
    }

    friend Life operator+(const Life& a, const Life& b) {
        return {a.Heart + b.Heart, a.Energy + b.Energy, a.Money + b.Money};
    }
    friend Life operator*(const Life& a, int32_t n) {
        return {a.Heart * n, a.Energy * n, a.Money * n};
    }
    friend bool operator==(const Life&, const Life&) = default;
};

}  // namespace hd
