#pragma once
// The three gauges of the run in a line of small numbers (hearts, energy, money), kept
// to the run's player as it changes. Texts are drawn again only when a number changes.
#include "engine/node/Behaviour.h"

namespace hd {

class GameContext;
class Text;

class MiniLifePresenter : public Behaviour {
public:
    Text* Heart = nullptr;
    Text* Energy = nullptr;
    Text* Money = nullptr;
    const GameContext* Ctx = nullptr;

    // Writes the player's current gauges (on every frame the loop runs).
    void Update(double) override;
};

MiniLifePresenter& BuildMiniLife(Node& parent, const GameContext& ctx);

}  // namespace hd
