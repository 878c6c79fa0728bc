#pragma once
// What every scene outside a run shares on its controller object (tagged "GameController"):
// the texts and the background music. The run scene keeps its own in RunController; the
// lookups of PresenterExtension find whichever the scene has.
#include <memory>

#include "engine/audio/MusicPlayer.h"
#include "engine/node/Component.h"

namespace hd {

class TextManager;

class SceneShared : public Component {
public:
    explicit SceneShared(const TextManager& text);
    ~SceneShared() override;

    const TextManager& Text;
    MusicPlayer& Bgm() { return *music; }

private:
    std::unique_ptr<MusicPlayer> music;
};

}  // namespace hd
