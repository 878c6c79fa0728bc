#pragma once
// A tween that moves one value (float, int, Vec2 or Color) from where it is to an end value,
// through a getter and a setter. The start is read when the tween starts, so in a
// sequence each step begins where the previous one left the value.
#include <functional>
#include <utility>

#include "engine/Math.h"
#include "engine/anim/Tween.h"

namespace hd {

template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(const void* target, Getter get, Setter set, T end, double duration)
        : Tween(duration, target), get(std::move(get)), set(std::move(set)), to(end) {}

    // Starts from this value instead of reading the getter.
    ValueTween& From(T start) {
        from = start;
        fixedFrom = true;
        return *this;
    }
    T StartValue() const { return from; }
    T EndValue() const { return to; }

protected:
    void start() override {
        if (!fixedFrom && get) {
            from = get();
        }
    }
    void update(double t) override {
        if (set) {
            set(Lerp(from, to, t));
        }
    }

private:
    Getter get;
    Setter set;
    T from{};
    T to;
    bool fixedFrom = false;
};

}  // namespace hd
