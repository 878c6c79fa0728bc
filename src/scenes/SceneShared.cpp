#include "scenes/SceneShared.h"

#include "engine/app/App.h"

namespace hd {

SceneShared::SceneShared(const TextManager& text) : Text(text) {
    AudioSystem& audio = App::Current().Audio();
    music = std::make_unique<MusicPlayer>(audio.Mixer(), audio.Clips(), App::Current().Tweens());
}

SceneShared::~SceneShared() = default;

}  // namespace hd
