#pragma once
// The engine gallery: one scrolling scene with every kind of widget, a fading curtain, a
// sequence and the blurred capture, so that a person can try the engine by hand and a test
// can drive it headless. Dialogs and popups of the ui layer join as extra sections.
#include <memory>

#include "engine/app/App.h"

namespace hd {

inline constexpr const char* GalleryScene = "Gallery";

// Builds the gallery's root node (register it with App::RegisterScene).
std::unique_ptr<Node> BuildGallery(App& app);
// Registers the scene under GalleryScene.
void RegisterGallery(App& app);

}  // namespace hd
