/*
 * Keeps a stack of clip rectangles in whole pixels, each already cut to the one below it, and
 * hands the top one to SDL after each push or pop.
 */
#include "engine/render/DrawContext.h"

#include <cmath>

namespace hd {

void DrawContext::PushClip(SDL_FRect r) {
    // Rounds outwards so that partly covered pixels stay visible: x = 10.4 with width 5.2 covers
    // 10 to 16, six pixels.
    SDL_Rect px{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                static_cast<int>(std::ceil(r.x + r.w) - std::floor(r.x)),
                static_cast<int>(std::ceil(r.y + r.h) - std::floor(r.y))};
    if (!clips.empty()) {
        SDL_Rect out{0, 0, 0, 0};
        // An empty overlap is stored with no size, which ClippedAway detects and which keeps
        // further nested clips empty too.
        if (!SDL_IntersectRect(&clips.back(), &px, &out))
            out = {px.x, px.y, 0, 0};
        px = out;
    }
    clips.push_back(px);
    apply();
}

void DrawContext::PopClip() {
    if (!clips.empty())
        clips.pop_back();
    apply();
}

void DrawContext::apply() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(Renderer, nullptr);
    } else if (clips.back().w <= 0 || clips.back().h <= 0) {
        // SDL reads an empty clip as "no clip"; keep a one-pixel one far outside instead.
        SDL_Rect nowhere{-10, -10, 1, 1};
        SDL_RenderSetClipRect(Renderer, &nowhere);
    } else {
        SDL_RenderSetClipRect(Renderer, &clips.back());
    }
}

}  // namespace hd
