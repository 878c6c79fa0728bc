#pragma once
// Easing curves. An ease only reshapes the progress t in 0..1 before a tween applies it;
// every curve starts at 0 and ends exactly at 1.

namespace hd {

enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    outCubic,
    inOutQuart,
};

// What a tween uses when nobody sets an ease.
inline constexpr Ease kDefaultEase = Ease::outQuad;

double ApplyEase(Ease ease, double t);

}  // namespace hd
