/*
 * Caches pictures at the size they are drawn at, on a software renderer with target support, and
 * leaves the tint to the moment of drawing. Copy finds an entry by picture, source rectangle and
 * rounded size; a size met for the first time is drawn directly, and one that returns in a later
 * frame gets its own texture. NextFrame moves the frame counter on and removes stale entries, so
 * without it no copy would ever be built. Entries watch their picture through a weak pointer and
 * don't keep it alive.
 */
#include "engine/render/ScaledCopies.h"

#include <cmath>

namespace hd {

ScaledCopies::ScaledCopies(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    // Both flags are needed: copies pay off only in software, and they can't be built without
    // render targets. A null or unreadable renderer leaves the cache off.
    software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
               (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

// Has to run while the renderer still exists, as SDL frees the renderer's textures along with it.
ScaledCopies::~ScaledCopies() {
    for (auto& [key, entry] : entries)
        drop(entry);
}

void ScaledCopies::drop(Entry& entry) {
    if (entry.Scaled)
        SDL_DestroyTexture(entry.Scaled);
    // Pixels is nonzero only while the entry holds a texture, so the total matches what is really
    // held and a second drop changes nothing.
    pixels -= entry.Pixels;
    entry.Scaled = nullptr;
    entry.Pixels = 0;
}

int ScaledCopies::Held() const {
    int held = 0;
    for (const auto& [key, entry] : entries)
        held += entry.Scaled != nullptr;
    return held;
}

void ScaledCopies::NextFrame() {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.LastFrame > kKeepFrames || it->second.Source.expired()) {
            drop(it->second);
            // Erasing returns the following entry, which lets the loop go on without touching the
            // removed one.
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

// Scaled the way the renderer would, nearest pixel, with nothing blended or tinted: the
// picture's modes apply when the copy is drawn.
SDL_Texture* ScaledCopies::make(Texture& picture, SDL_Rect src, int width, int height) {
    SDL_Texture* scaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scaled)
        return nullptr;
    // Remembers the picture's modes, since the neutral ones set below would otherwise leak into
    // later draws of the same texture.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(picture.Handle, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture.Handle, &a);
    SDL_GetTextureBlendMode(picture.Handle, &mode);
    SDL_SetTextureColorMod(picture.Handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.Handle, 255);
    // Blending is off so that the source alpha is copied into the new texture unchanged instead of
    // being mixed with what it holds.
    SDL_SetTextureBlendMode(picture.Handle, SDL_BLENDMODE_NONE);
    bool made = SDL_SetRenderTarget(renderer, scaled) == 0 &&
                SDL_RenderCopy(renderer, picture.Handle, &src, nullptr) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureColorMod(picture.Handle, r, g, b);
    SDL_SetTextureAlphaMod(picture.Handle, a);
    SDL_SetTextureBlendMode(picture.Handle, mode);
    if (!made) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    return scaled;
}

void ScaledCopies::Copy(const std::shared_ptr<Texture>& picture, SDL_Rect src, SDL_FRect dst) {
    if (!picture || !picture->Handle || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0)
        return;
    // Rounds to the nearest pixel: 63.5 becomes 64, while 0.4 becomes 0 and is drawn directly, as
    // no texture can have that size.
    int width = static_cast<int>(std::lround(dst.w));
    int height = static_cast<int>(std::lround(dst.h));
    bool scaling = width != src.w || height != src.h;
    // Only the window is drawn through copies; a capture into a texture draws as it is.
    if (!software || !scaling || width <= 0 || height <= 0 ||
        SDL_GetRenderTarget(renderer) != nullptr) {
        SDL_RenderCopyF(renderer, picture->Handle, &src, &dst);
        return;
    }
    // Colour and alpha aren't part of the key, so a picture fading at one size keeps using a
    // single copy.
    Key key{picture.get(), src.x, src.y, src.w, src.h, width, height};
    auto [it, fresh] = entries.try_emplace(key);
    Entry& entry = it->second;
    // Catches a new picture that took over the address of a freed one; its predecessor's copy is
    // dropped and the wait for a second frame begins again.
    if (fresh || entry.Source.expired() || entry.Source.lock() != picture) {
        drop(entry);
        entry.Source = picture;
        entry.FirstFrame = frame;
    }
    entry.LastFrame = frame;
    long size = static_cast<long>(width) * height;
    // Waits for a later frame than the first, so drawing the same size twice within one frame
    // builds nothing. A failed make leaves the entry empty and is tried again at the next draw.
    if (!entry.Scaled && entry.FirstFrame != frame && pixels + size <= kMaxPixels) {
        entry.Scaled = make(*picture, src, width, height);
        if (entry.Scaled) {
            entry.Pixels = size;
            pixels += size;
        }
    }
    if (!entry.Scaled) {
        SDL_RenderCopyF(renderer, picture->Handle, &src, &dst);
        return;
    }
    // Read at each draw, because the picture's tint, opacity or blend mode may have changed since
    // the copy was built.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(picture->Handle, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture->Handle, &a);
    SDL_GetTextureBlendMode(picture->Handle, &mode);
    SDL_SetTextureColorMod(entry.Scaled, r, g, b);
    SDL_SetTextureAlphaMod(entry.Scaled, a);
    SDL_SetTextureBlendMode(entry.Scaled, mode);
    // Position stays fractional, but the size is the copy's own, which avoids a second scaling.
    SDL_FRect at{dst.x, dst.y, static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyF(renderer, entry.Scaled, nullptr, &at);
}

}  // namespace hd
