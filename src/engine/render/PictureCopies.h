#pragma once
// The software renderer draws a blended picture about five times slower when it is tinted
// and ten times slower at another size, so a picture kept at one size and tint over several
// frames is drawn once into a copy that has both, then copied as it is; sizes and tints seen
// in one frame only (a pop-in growing, a fade) are drawn as before. Hardware renderers do
// this for free, and there it passes through.
#include <SDL.h>

#include <map>
#include <memory>
#include <tuple>

#include "engine/resource/Texture.h"

namespace hd {

class PictureCopies {
public:
    explicit PictureCopies(SDL_Renderer* renderer);
    ~PictureCopies();
    PictureCopies(const PictureCopies&) = delete;
    PictureCopies& operator=(const PictureCopies&) = delete;

    // Draws src of the picture into dst with the picture's colour, alpha and blend modes.
    void Copy(const std::shared_ptr<Texture>& picture, SDL_Rect src, SDL_FRect dst);
    // Ages the copies; the app calls it once per frame.
    void NextFrame();
    // Copies held now (for tests).
    int Held() const;

    // Copies are made for at most this many pixels in all, and a copy not drawn for this
    // many frames goes.
    static constexpr long kMaxPixels = 4L << 20;
    static constexpr int kKeepFrames = 300;

private:
    struct Look {
        Uint8 R = 255, G = 255, B = 255, A = 255;
        SDL_BlendMode Mode = SDL_BLENDMODE_BLEND;
    };
    using Key = std::tuple<const Texture*, int, int, int, int, int, int, Uint32>;
    struct Entry {
        std::weak_ptr<Texture> Source;
        SDL_Texture* Copy = nullptr;
        long Pixels = 0;
        int FirstFrame = 0;
        int LastFrame = 0;
    };
    static Look lookOf(SDL_Texture* texture);
    static void apply(SDL_Texture* texture, const Look& look);
    SDL_Texture* make(Texture& picture, SDL_Rect src, int width, int height, const Look& look);
    void drop(Entry& entry);

    SDL_Renderer* renderer;
    bool software = false;
    std::map<Key, Entry> entries;
    long pixels = 0;
    int frame = 0;
};

}  // namespace hd
