/*
 * Turns linear progress into eased progress with plain polynomials, clamping first so that both
 * ends are exact.
 */
#include "engine/anim/Ease.h"

namespace hd {

double ApplyEase(Ease ease, double t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::linear:
            return t;
        case Ease::inQuad:
            return t * t;
        case Ease::outQuad:
            return t * (2 - t);
        case Ease::inOutQuad:
            // The halves mirror each other: 0.25 gives 0.125, 0.75 gives 0.875, and both formulas
            // give 0.5 at the middle.
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::outCubic: {
            double u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::inOutQuart: {
            if (t < 0.5) {
                return 8 * t * t * t * t;
            }
            double u = 1 - t;
            return 1 - 8 * u * u * u * u;
        }
    }
    return t;
}

}  // namespace hd
