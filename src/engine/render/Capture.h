#pragma once
// Reading the drawn frame back: a screenshot to a PNG file, and the blurred still shown
// behind modal screens, made once per opening from a downscaled copy of the frame with a
// few passes of a box blur (never per frame).
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/resource/Sprite.h"

namespace hd {

// The renderer's current target as an RGBA surface (the caller frees it), or null.
SDL_Surface* ReadFrame(SDL_Renderer* renderer);
// Writes the current target to a PNG; false (with the reason on stderr) when it cannot.
bool SaveFrame(SDL_Renderer* renderer, const std::string& file);
// The current target, scaled down by `shrink`, blurred with `passes` box blurs of the given
// radius, as a sprite the size of the frame in pixels.
Sprite BlurFrame(SDL_Renderer* renderer, int shrink = 4, int passes = 3, int radius = 2);
// The same blur on a surface in place (RGBA32); exposed for tests.
void BoxBlur(SDL_Surface* surface, int passes, int radius);

}  // namespace hd
