#pragma once
// What every scene outside a run shares on its controller object (tagged "GameController"):
// the texts, the background music and the random source new runs take their seeds from.
// The run scene keeps its own in RunController; the lookups of PresenterExtension find
// whichever the scene has.
#include <cstdint>
#include <memory>

#include "engine/audio/MusicPlayer.h"
#include "engine/node/Component.h"

namespace hd {

class Random;
class TextManager;

class SceneShared : public Component {
public:
    // rng (the game's, may be null) must outlive the scene.
    explicit SceneShared(const TextManager& text, Random* rng = nullptr);
    ~SceneShared() override;

    // The scene's shared components of the scene node belongs to, or null.
    static SceneShared* Find(const Node& from);

    const TextManager& Text;
    MusicPlayer& Bgm() { return *music; }
    // The seed of a new run: the next draw of the game's source, so a seeded game deals
    // the same runs again, or a fresh one when the game was given none.
    uint64_t RunSeed();

private:
    std::unique_ptr<MusicPlayer> music;
    Random* rng;
};

}  // namespace hd
