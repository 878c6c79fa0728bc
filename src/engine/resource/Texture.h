#pragma once
// A picture loaded on the renderer, owned through shared handles: the resource cache keeps
// only a weak reference, so the picture goes when the last image showing it goes.
#include <SDL.h>

namespace hd {

class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height)
        : Handle(texture), Width(width), Height(height) {}
    ~Texture() {
        if (Handle)
            SDL_DestroyTexture(Handle);
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* const Handle;
    const int Width;
    const int Height;
};

}  // namespace hd
