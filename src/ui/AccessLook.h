#pragma once
// How the interface bends for players who need it: bigger letters, less motion, stronger
// contrast. One look for the whole app: the engine's texts and node tweens follow it once
// applied, and the screens that tell something by colour alone ask HighContrast to tell
// it by an outline or a letter too.
namespace hd {

struct AccessLook {
    // What moves and slides keep of their length under reduced motion.
    static constexpr double ReducedMotionFactor = 0.25;

    float TextScale = 1;  // 1 to 1.5
    bool ReducedMotion = false;
    bool HighContrast = false;

    // The look applied last (the plain one before any).
    static const AccessLook& Current();
    // Makes look the app's: texts take the scale and node tweens the motion factor at once
    // (the next layout redraws the texts); screens built after it read HighContrast.
    static void Apply(const AccessLook& look);
    // A length that holds words (a column kept for a number, a box of lines) grown with
    // Current()'s text scale, so the words in it can grow as far as the rest.
    static float Grown(float units);
    // Current()'s share of a length in seconds of a curtain, a slide or a spin.
    static double Motion(double seconds);
};

}  // namespace hd
