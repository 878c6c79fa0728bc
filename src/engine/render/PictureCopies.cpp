/*
 * Draws pictures through cached render-target textures that already have the wanted size and tint,
 * when the renderer is a software one that supports targets. Copy looks up an entry by picture,
 * source rectangle, size and tint, draws directly the first frame it sees that combination, and
 * builds the cached texture when it comes up in a later frame. NextFrame advances the counter both
 * decisions rest on, so it has to run once per frame. The total of cached pixels is kept in step
 * by Copy and drop.
 */
#include "engine/render/PictureCopies.h"

#include <cmath>

namespace hd {

PictureCopies::PictureCopies(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
               (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

// SDL destroys a renderer's textures together with the renderer, so this object has to go before
// its renderer does.
PictureCopies::~PictureCopies() {
    for (auto& [key, entry] : entries)
        drop(entry);
}

// Gives the entry's pixels back to the budget. It is harmless on an entry without a copy, where it
// subtracts 0.
void PictureCopies::drop(Entry& entry) {
    if (entry.Copy)
        SDL_DestroyTexture(entry.Copy);
    pixels -= entry.Pixels;
    entry.Copy = nullptr;
    entry.Pixels = 0;
}

int PictureCopies::Held() const {
    int held = 0;
    for (const auto& [key, entry] : entries)
        held += entry.Copy != nullptr;
    return held;
}

void PictureCopies::NextFrame() {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        // An entry last drawn in frame 10 survives through frame 310 and goes in frame 311; one
        // whose picture has been released goes at the next call.
        if (frame - it->second.LastFrame > kKeepFrames || it->second.Source.expired()) {
            drop(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

PictureCopies::Look PictureCopies::lookOf(SDL_Texture* texture) {
    Look look;
    SDL_GetTextureColorMod(texture, &look.R, &look.G, &look.B);
    SDL_GetTextureAlphaMod(texture, &look.A);
    SDL_GetTextureBlendMode(texture, &look.Mode);
    return look;
}

void PictureCopies::apply(SDL_Texture* texture, const Look& look) {
    SDL_SetTextureColorMod(texture, look.R, look.G, look.B);
    SDL_SetTextureAlphaMod(texture, look.A);
    SDL_SetTextureBlendMode(texture, look.Mode);
}

// Scaled the way the renderer would, nearest pixel, and tinted: copied without blending,
// the tint lands in the copy's colours and its alpha. Only the blend mode is left for
// when the copy is drawn.
SDL_Texture* PictureCopies::make(Texture& picture, SDL_Rect src, int width, int height,
                                 const Look& look) {
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy)
        return nullptr;
    Look flat = look;
    flat.Mode = SDL_BLENDMODE_NONE;
    apply(picture.Handle, flat);
    bool made = SDL_SetRenderTarget(renderer, copy) == 0 &&
                SDL_RenderCopy(renderer, picture.Handle, &src, nullptr) == 0;
    // Going back to the window is right because Copy gets here only when no other target is set.
    SDL_SetRenderTarget(renderer, nullptr);
    // The picture is shared with other draws, so its own modes return whether or not the copy
    // succeeded.
    apply(picture.Handle, look);
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // The tint is already in the pixels; leaving the colour and alpha at 255 keeps it from being
    // applied twice.
    Look plain;
    plain.Mode = look.Mode;
    apply(copy, plain);
    return copy;
}

void PictureCopies::Copy(const std::shared_ptr<Texture>& picture, SDL_Rect src, SDL_FRect dst) {
    if (!picture || !picture->Handle || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0)
        return;
    int width = static_cast<int>(std::lround(dst.w));
    int height = static_cast<int>(std::lround(dst.h));
    Look look = lookOf(picture->Handle);
    bool tinted = look.R != 255 || look.G != 255 || look.B != 255 || look.A != 255;
    bool scaling = width != src.w || height != src.h;
    // Only the window is drawn through copies; a capture into a texture draws as it is.
    if (!software || !(tinted || scaling) || width <= 0 || height <= 0 ||
        SDL_GetRenderTarget(renderer) != nullptr) {
        SDL_RenderCopyF(renderer, picture->Handle, &src, &dst);
        return;
    }
    // Packs the four channels into one number for the key: 255, 128, 0, 64 becomes 0xFF800040. The
    // blend mode stays out, since it is set on the copy at each draw.
    Uint32 tint = static_cast<Uint32>(look.R) << 24 | static_cast<Uint32>(look.G) << 16 |
                  static_cast<Uint32>(look.B) << 8 | look.A;
    Key key{picture.get(), src.x, src.y, src.w, src.h, width, height, tint};
    auto [it, fresh] = entries.try_emplace(key);
    Entry& entry = it->second;
    // The key holds a bare address, which a new picture may reuse after the old one is freed. The
    // weak pointer tells them apart, and a mismatch starts the entry afresh.
    if (fresh || entry.Source.expired() || entry.Source.lock() != picture) {
        drop(entry);
        entry.Source = picture;
        entry.FirstFrame = frame;
    }
    entry.LastFrame = frame;
    long size = static_cast<long>(width) * height;
    // The two frames needn't be adjacent, as long as the entry hasn't aged out. The budget is
    // 4194304 pixels: two copies of 1920 by 1080 take 4147200, and a third is drawn directly until
    // room is freed.
    if (!entry.Copy && entry.FirstFrame != frame && pixels + size <= kMaxPixels) {
        entry.Copy = make(*picture, src, width, height, look);
        if (entry.Copy) {
            entry.Pixels = size;
            pixels += size;
        }
    }
    if (!entry.Copy) {
        SDL_RenderCopyF(renderer, picture->Handle, &src, &dst);
        return;
    }
    SDL_SetTextureBlendMode(entry.Copy, look.Mode);
    // Uses the rounded size, so the copy is drawn pixel for pixel. A width of 99.6 was built as
    // 100 and must be drawn as 100, or it would be scaled again.
    SDL_FRect at{dst.x, dst.y, static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyF(renderer, entry.Copy, nullptr, &at);
}

}  // namespace hd
