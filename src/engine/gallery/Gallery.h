#pragma once
// The engine gallery: one scrolling scene with every kind of widget, a fading curtain, a
// sequence and the blurred capture, so that a person can try the engine by hand and a test
// can drive it headless. The tavern tune plays and buttons tap through the app's audio.
// Dialogs and popups of the ui layer join as extra sections.
#include <memory>

#include "engine/app/App.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/node/Behaviour.h"

namespace hd {

inline constexpr const char* GalleryScene = "Gallery";

inline constexpr const char* GalleryMusicPath = "Music/tavern";
inline constexpr const char* GalleryTapPath = "Sound/tap";

// The gallery's background music on its root; it ends with the scene.
class GalleryMusic : public Behaviour {
public:
    void Awake() override;
    void Start() override;
    MusicPlayer& Player() { return *player; }

private:
    std::unique_ptr<MusicPlayer> player;
};

// Builds the gallery's root node (register it with App::RegisterScene).
std::unique_ptr<Node> BuildGallery(App& app);
// Registers the scene under GalleryScene.
void RegisterGallery(App& app);

}  // namespace hd
