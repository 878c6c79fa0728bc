#pragma once
// The software renderer draws a blended picture at another size about ten times slower
// than at its own size, so a picture kept at one scaled size over several frames is scaled
// once into a copy of that size and drawn as it is; sizes seen in one frame only (a pop-in
// growing) are drawn as before. Hardware renderers scale for free: there it passes through.
#include <SDL.h>

#include <map>
#include <memory>
#include <tuple>

#include "engine/resource/Texture.h"

namespace hd {

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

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
    using Key = std::tuple<const Texture*, int, int, int, int, int, int>;
    struct Entry {
        std::weak_ptr<Texture> Source;
        SDL_Texture* Scaled = nullptr;
        long Pixels = 0;
        int FirstFrame = 0;
        int LastFrame = 0;
    };
    SDL_Texture* make(Texture& picture, SDL_Rect src, int width, int height);
    void drop(Entry& entry);

    SDL_Renderer* renderer;
    bool software = false;
    std::map<Key, Entry> entries;
    long pixels = 0;
    int frame = 0;
};

}  // namespace hd
