/*
 * Gives a scene its own music player on the app's audio system, and finds these shared parts from
 * a node through the controller's tag.
 */
#include "scenes/SceneShared.h"

#include "engine/app/App.h"
#include "engine/node/Stage.h"
#include "model/Random.h"
#include "run/RunController.h"

namespace hd {

SceneShared::SceneShared(const TextManager& text, Random* rng) : Text(text), rng(rng) {
    AudioSystem& audio = App::Current().Audio();
    music = std::make_unique<MusicPlayer>(audio.Mixer(), audio.Clips(), App::Current().Tweens());
}

SceneShared::~SceneShared() = default;

SceneShared* SceneShared::Find(const Node& from) {
    // A node that is not on a stage yields null, as does a stage without a tagged controller.
    Stage* stage = from.GetStage();
    Node* ctrl = stage ? stage->FindTag(RunController::Tag) : nullptr;
    return ctrl ? ctrl->Get<SceneShared>() : nullptr;
}

uint64_t SceneShared::RunSeed() {
    return rng ? rng->Next() : Random::FreshSeed();
}

}  // namespace hd
