/*
 * Holds the profile for the tavern's screens: the constructor loads or creates it, Find leads
 * other nodes to it, and Start applies the stored volumes.
 */
#include "tavern/TavernPresenter.h"

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/app/App.h"
#include "engine/node/Stage.h"
#include "model/Level.h"
#include "run/RunController.h"
#include "ui/VolumePresenter.h"

namespace hd {

TavernPresenter::TavernPresenter(const hd::Level& level) : Level(level) {
    if (Store::UserStateExists()) {
        UserState = Store::LoadUserState(level);
    } else {
        UserState = level.CreateUserState();
        // Saved at once, so that a later LoadUserState finds a profile to read.
        Store::Save(UserState);
    }
}

TavernPresenter* TavernPresenter::Find(const Node& from) {
    Stage* stage = from.GetStage();
    Node* ctrl = stage ? stage->FindTag(RunController::Tag) : nullptr;
    return ctrl ? ctrl->Get<TavernPresenter>() : nullptr;
}

void TavernPresenter::LoadUserState() {
    UserState = Store::LoadUserState(Level);
}

void TavernPresenter::Start() {
    try {
        // Both volumes are read before Apply is entered, so a failed read leaves the mixer
        // untouched.
        VolumePresenter::Apply(App::Current().Audio().Mixer(),
                               {Store::VolumeBgm(), Store::VolumeSe()});
    } catch (const StoreError&) {
        // Unreadable settings leave the full volumes; the file is kept as it is.
    }
}

}  // namespace hd
