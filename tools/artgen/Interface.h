#pragma once
// The interface pieces: panel, button and dialog frames (nine-slice, border in the
// sidecar), the scrim, gauge bar and track, the heart, and the app icons.
#include <vector>

#include "Picture.h"

namespace hd::art {

Canvas AppIcon();  // 64 × 64; the desktop icon is the same drawing at 4×

std::vector<Picture> InterfacePictures();

}  // namespace hd::art
