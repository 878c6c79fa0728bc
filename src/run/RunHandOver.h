#pragma once
// What the run scene "Main" is given when it loads: the rules, the texts and the random
// source every draw of the run comes from. The scene owns the random source and the run
// context it makes; a test hands in a seeded source or a context of its own.
#include <functional>
#include <memory>

#include "context/GameContext.h"
#include "model/Random.h"

namespace hd {

class Level;
class TextManager;

struct RunHandOver {
    using ContextFactory = std::function<std::unique_ptr<GameContext>(const Level&, Random&)>;

    const Level* Rules = nullptr;       // must outlive the scene
    const TextManager* Text = nullptr;  // must outlive the scene
    // Null: a source seeded afresh.
    std::unique_ptr<Random> Rng;
    // Null: the saved profile and run (SingleGameContext), made when the scene loads.
    ContextFactory MakeContext;
    // The layout unit follows the display density (a phone, or the desktop's --scale);
    // otherwise 360 x 640 units are fitted to the window.
    bool DensityUnit = false;
};

}  // namespace hd
