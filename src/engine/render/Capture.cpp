/*
 * Reads the renderer's current target back into memory and either saves it as a PNG or turns it
 * into a small blurred sprite. Both ways start from ReadFrame, whose surface the caller has to
 * free. BlurFrame shrinks that surface before it blurs, so the costly per-pixel work runs on a
 * fraction of the frame, and then uploads the result as a texture. The blur itself works on a
 * tightly packed copy of the pixels, one direction at a time.
 */
#include "engine/render/Capture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace hd {

SDL_Surface* ReadFrame(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return nullptr;
    // Same pixel format as the read below, so SDL writes straight into the surface with its own
    // pitch as the row length.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SaveFrame(SDL_Renderer* renderer, const std::string& file) {
    SDL_Surface* s = ReadFrame(renderer);
    if (!s) {
        std::fprintf(stderr, "hundred-days: cannot read the frame for %s: %s\n", file.c_str(),
                     SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok)
        std::fprintf(stderr, "hundred-days: cannot write %s: %s\n", file.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

namespace {
// One horizontal pass of a running-sum box blur over every channel, then the transpose.
void blurRows(std::vector<Uint8>& px, int w, int h, int r) {
    // Results collect in a separate row, because the running sum still has to subtract original
    // pixels that lie up to r behind x.
    std::vector<Uint8> row(static_cast<std::size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        Uint8* line = &px[static_cast<std::size_t>(y) * w * 4];
        for (int ch = 0; ch < 4; ++ch) {
            int sum = 0;
            // Fills the window for x = 0, repeating the edge pixel for positions outside the row.
            // With r = 2 and the values 10 20 30 40 it adds 10+10+10+20+30 = 80, which gives 80 /
            // 5 = 16.
            for (int k = -r; k <= r; ++k)
                sum += line[std::clamp(k, 0, w - 1) * 4 + ch];
            for (int x = 0; x < w; ++x) {
                row[x * 4 + ch] = static_cast<Uint8>(sum / (2 * r + 1));
                // Slides the window one pixel: the one entering on the right is added, the one
                // leaving on the left subtracted, both held at the edges. In the example 80 + 40 -
                // 10 = 110, so the next pixel is 22. The cost per pixel therefore doesn't grow
                // with the radius.
                sum +=
                    line[std::min(x + r + 1, w - 1) * 4 + ch] - line[std::max(x - r, 0) * 4 + ch];
            }
        }
        std::copy(row.begin(), row.end(), line);
    }
}

std::vector<Uint8> transpose(const std::vector<Uint8>& px, int w, int h) {
    std::vector<Uint8> out(px.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int ch = 0; ch < 4; ++ch) {
                // The result is h wide and w high, so its rows are h pixels long and the pixel at
                // (x, y) lands at (y, x).
                out[(static_cast<std::size_t>(x) * h + y) * 4 + ch] =
                    px[(static_cast<std::size_t>(y) * w + x) * 4 + ch];
            }
        }
    }
    return out;
}
}  // namespace

void BoxBlur(SDL_Surface* s, int passes, int radius) {
    if (!s || radius <= 0 || passes <= 0)
        return;
    int w = s->w, h = s->h;
    std::vector<Uint8> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Copied row by row since a surface's pitch may be longer than w * 4, while the blur
        // expects rows without padding. Four bytes per pixel are assumed throughout.
        std::copy_n(static_cast<Uint8*>(s->pixels) + y * s->pitch, w * 4,
                    &px[static_cast<std::size_t>(y) * w * 4]);
    }
    for (int i = 0; i < passes; ++i) {
        blurRows(px, w, h, radius);
        px = transpose(px, w, h);
        // Width and height are swapped here because the picture lies on its side; blurring its
        // rows now blurs the original columns.
        blurRows(px, h, w, radius);
        px = transpose(px, h, w);
    }
    for (int y = 0; y < h; ++y) {
        std::copy_n(&px[static_cast<std::size_t>(y) * w * 4], w * 4,
                    static_cast<Uint8*>(s->pixels) + y * s->pitch);
    }
}

Sprite BlurFrame(SDL_Renderer* renderer, int shrink, int passes, int radius) {
    SDL_Surface* full = ReadFrame(renderer);
    if (!full)
        return {};
    // A shrink below 1 counts as 1, and neither side falls below one pixel. A 1920 by 1080 frame
    // with shrink 4 becomes 480 by 270.
    shrink = std::max(1, shrink);
    int w = std::max(1, full->w / shrink), h = std::max(1, full->h / shrink);
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Without this the blit could blend the frame into the new, transparent surface instead of
    // copying its colours and alpha as they are.
    SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(full, nullptr, small, nullptr);
    SDL_FreeSurface(full);
    BoxBlur(small, passes, radius);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, small);
    SDL_FreeSurface(small);
    if (!t)
        return {};
    // The texture keeps the reduced size, so linear filtering smooths it when it is drawn larger.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Sprite sprite;
    sprite.Tex = std::make_shared<Texture>(t, w, h);
    sprite.Source = {0, 0, w, h};
    return sprite;
}

}  // namespace hd
