#pragma once
// The sound effects of the screens, each a short recipe of synth notes and drums.
#include <string>
#include <vector>

namespace hd::sound {

constexpr int EffectRate = 22050;

struct Effect {
    std::string Name;  // file name below Sound/
    std::vector<float> Samples;
};

// Every effect the screens play, in a fixed order.
std::vector<Effect> MakeEffects();

}  // namespace hd::sound
