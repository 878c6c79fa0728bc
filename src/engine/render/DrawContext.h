#pragma once
// What a component gets when it draws: the renderer, the pictures, the layout unit in
// pixels, the opacity of its groups and the tint of its button, and the way from stage
// units (y up) to window pixels (y down). Clipping nests through PushClip / PopClip.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/Math.h"
#include "engine/Rect.h"

namespace hd {

class Node;
class Resources;
class PictureCopies;

struct DrawContext {
    SDL_Renderer* Renderer = nullptr;
    Resources* Res = nullptr;
    // Where pictures drawn scaled or tinted go (null: straight to the renderer).
    PictureCopies* Copies = nullptr;
    float Unit = 1;
    float ScreenHeight = 0;
    float Alpha = 1;
    Color Tint = Color::White();
    Node* Current = nullptr;

    SDL_FRect ToPixels(const Rect& r) const {
        return {r.X * Unit, ScreenHeight - (r.Y + r.H) * Unit, r.W * Unit, r.H * Unit};
    }
    // Colour times the tint, with the groups' opacity, as 0..255 channels.
    SDL_Color Modulate(Color c) const {
        auto byte = [](float v) {
            return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
        };
        return {byte(c.r * Tint.r), byte(c.g * Tint.g), byte(c.b * Tint.b),
                byte(c.a * Tint.a * Alpha)};
    }

    // Narrows drawing to r (in pixels) within the clip already set; PopClip restores it.
    void PushClip(SDL_FRect r);
    void PopClip();
    bool ClippedAway() const {
        return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
    }

private:
    void apply();
    std::vector<SDL_Rect> clips;
};

}  // namespace hd
