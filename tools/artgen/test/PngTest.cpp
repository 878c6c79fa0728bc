// The encoder's bytes must decode, through the same loader the engine uses, to exactly
// the pixels that were drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Png.h"

namespace hd::art {
namespace {

Canvas decode(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* raw = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!raw)
        throw std::runtime_error(IMG_GetError());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    Canvas out(s->w, s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            out.Set(x, y, {p[0], p[1], p[2], p[3]});
        }
    SDL_FreeSurface(s);
    return out;
}

TEST(Png, DecodesToTheDrawnPixels) {
    // Odd sizes catch row-length mistakes; both shapes catch swapped width and height.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 7}, std::pair{50, 2}}) {
        Canvas c(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                c.Set(x, y,
                      {std::uint8_t(x * 37), std::uint8_t(y * 53), std::uint8_t(x ^ y),
                       std::uint8_t(255 - (x + y) % 200)});
        EXPECT_EQ(decode(EncodePng(c)), c) << w << "x" << h;
    }
}

TEST(Png, ClearPixelsHideTheirColour) {
    // A clear pixel is stored as clear black, so hidden colour never changes the file.
    Canvas a(2, 1), b(2, 1);
    a.Set(0, 0, {200, 10, 10, 0});
    b.Set(0, 0, {0, 0, 0, 0});
    EXPECT_EQ(EncodePng(a), EncodePng(b));
    EXPECT_EQ(decode(EncodePng(a)).Get(0, 0), pal::Clear);
}

TEST(Png, RefusesAnEmptyPicture) {
    EXPECT_THROW(EncodePng(Canvas(0, 4)), std::invalid_argument);
}

}  // namespace
}  // namespace hd::art
