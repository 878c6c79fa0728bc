#pragma once
// The interface frame's part of the engine gallery: buttons that open the confirmation
// dialog with one and with two answers, a three-page popup with answers, both at once, the
// app bar (its menu tries the snackbar) and the volume screen, each pushing its close
// action on the back stack, so the back key can be tried on them.
namespace hd {

class BackState;

// Adds the section to the gallery once per process; the modals use stack.
void AddModalGallerySection(BackState& stack);

}  // namespace hd
