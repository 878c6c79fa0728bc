#pragma once
// A part of a picture an image shows: the whole picture, or one frame of a sprite sheet.
// A sprite with a border is drawn nine-sliced: the corners keep their size and the edges
// and middle stretch. A placeholder sprite stands in for a picture that is missing.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/resource/Texture.h"

namespace hd {

struct Sprite {
    std::shared_ptr<Texture> Tex;
    SDL_Rect Source{0, 0, 0, 0};
    // In picture pixels: left, right, top, bottom.
    Insets Border;
    bool Placeholder = false;

    explicit operator bool() const { return Tex != nullptr; }
    bool Sliced() const {
        return Border.Left > 0 || Border.Right > 0 || Border.Top > 0 || Border.Bottom > 0;
    }
    // The size the picture has at one pixel per layout unit.
    Vec2 NativeSize() const { return {static_cast<float>(Source.w), static_cast<float>(Source.h)}; }
};

// A picture cut into frames, in the order the sidecar gives them.
struct SpriteSheet {
    std::vector<Sprite> Frames;
    std::size_t Count() const { return Frames.size(); }
};

}  // namespace hd
