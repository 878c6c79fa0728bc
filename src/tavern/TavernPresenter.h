#pragma once
// The tavern's holder of the player's profile, on the scene's controller object. It loads
// the profile (or makes and saves a new one) before any other tavern screen starts, and
// puts the stored volumes on the mixer. Every tavern screen reads and changes the profile
// through it and saves what it changed itself.
#include "engine/node/Behaviour.h"
#include "model/UserState.h"

namespace hd {

class Level;

class TavernPresenter : public Behaviour {
public:
    // Loads or creates the profile at once; a profile that cannot be read throws the
    // store's error (the scene shows it).
    explicit TavernPresenter(const hd::Level& level);

    // The tavern's presenter of the scene node belongs to, or null outside the tavern.
    static TavernPresenter* Find(const Node& from);

    const hd::Level& Level;
    hd::UserState UserState;

    // Reads the profile again after a screen saved a changed one.
    void LoadUserState();

    void Start() override;
};

}  // namespace hd
