/*
 * Loads pictures, sprite sheets and fonts from the data folder and shares them through caches of
 * weak pointers, so a resource lives as long as someone outside holds it and is loaded again after
 * that. Sprites and sheets both go through sheet, which in turn gets its picture from texture.
 * Failures pass through Report, which throws in strict mode; otherwise pictures fall back to a
 * checkered placeholder and fonts to null.
 */
#include "engine/resource/Resources.h"

#include <SDL_image.h>

#include <cstdio>

#include "engine/resource/SheetFile.h"

namespace hd {

namespace {
std::string withSidecar(const std::string& path) {
    // With the extension added by the reader, the picture "ui/panel" has its layout in
    // "ui/panel.sheet.json".
    return path + ".sheet";
}

// The cached value when it is still alive, else nothing.
template <class M, class K>
auto alive(M& map, const K& key) -> decltype(map.begin()->second.lock()) {
    auto it = map.find(key);
    if (it == map.end())
        return nullptr;
    // Null both for a key never seen and for a value already released, so callers simply load
    // again and overwrite the old entry.
    return it->second.lock();
}
}  // namespace

Resources::Resources(SDL_Renderer* renderer, std::filesystem::path dataDir)
    : renderer(renderer), reader(std::move(dataDir)) {
    // SDL_ttf counts its initialisations, so it is started only if nobody has done so yet.
    if (!TTF_WasInit())
        TTF_Init();
}

Resources::~Resources() = default;

void Resources::Report(const std::string& path, const std::string& why) {
    // The throw leaves the calling loader at once, so its fallback after Report runs only outside
    // strict mode.
    if (Strict)
        throw ResourceMissing(path + " (" + why + ")");
    // The insert succeeds only the first time, which limits the message to one per path even if
    // the reason differs later.
    if (reported.insert(path).second) {
        std::fprintf(stderr, "hundred-days: resource %s: %s\n", path.c_str(), why.c_str());
    }
}

Sprite Resources::Placeholder() {
    if (!checker) {
        // Eight by eight pixels in four squares, scaled with nearest-neighbour.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 8; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < 8; ++x) {
                // Adds the numbers of the 4-pixel squares: (0, 0) gives 0 and is magenta, (4, 0)
                // gives 1 and is black, (4, 4) gives 2 and is magenta again.
                bool magenta = (x / 4 + y / 4) % 2 == 0;
                row[x] = magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255)
                                 : SDL_MapRGBA(s->format, 0, 0, 0, 255);
            }
        }
        SDL_Texture* t = renderer ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
        SDL_FreeSurface(s);
        if (t)
            SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        // Held by a strong pointer, unlike the caches, so it is built once and stays. Without a
        // renderer it wraps a null texture but still reports 8 by 8.
        checker = std::make_shared<Texture>(t, 8, 8);
    }
    Sprite sprite;
    sprite.Tex = checker;
    sprite.Source = {0, 0, 8, 8};
    sprite.Placeholder = true;
    return sprite;
}

std::shared_ptr<Texture> Resources::texture(const std::string& path) {
    if (auto t = alive(textures, path))
        return t;
    std::filesystem::path file = reader.Root() / (path + ".png");
    // A missing picture isn't remembered, so the folder is checked again at the next request and a
    // file added meanwhile is found.
    if (!std::filesystem::exists(file)) {
        Report(path, "no picture " + file.string());
        return nullptr;
    }
    SDL_Texture* raw = IMG_LoadTexture(renderer, file.c_str());
    if (!raw) {
        Report(path, "cannot read " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(raw, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(raw, nullptr, nullptr, &w, &h);
    auto t = std::make_shared<Texture>(raw, w, h);
    textures[path] = t;
    return t;
}

std::shared_ptr<const SpriteSheet> Resources::sheet(const std::string& path, bool withFrames) {
    // The same picture can be wanted both as frames and as a whole, so the two forms need separate
    // keys.
    std::string key = withFrames ? path : path + "#whole";
    if (auto s = alive(sheets, key))
        return s;
    auto tex = texture(path);
    if (!tex)
        return nullptr;
    SheetFile layout;
    // Stands in when there is no sidecar: one frame covering the whole picture.
    layout.Frames.push_back({0, 0, tex->Width, tex->Height});
    if (reader.Exists(withSidecar(path), ".json")) {
        try {
            layout = SheetFile::Parse(reader.Read(withSidecar(path), ".json"),
                                      (reader.Root() / (withSidecar(path) + ".json")).string(),
                                      tex->Width, tex->Height);
        } catch (const SheetFileError& e) {
            Report(path, e.what());
            // A broken sidecar rejects the sheet even though the picture itself loaded, and the
            // public loaders then return the placeholder.
            return nullptr;
        }
    }
    // Only the frames are replaced; the border read from the sidecar still applies to the whole
    // picture.
    if (!withFrames)
        layout.Frames.assign(1, SDL_Rect{0, 0, tex->Width, tex->Height});
    auto made = std::make_shared<SpriteSheet>();
    for (const SDL_Rect& r : layout.Frames)
        made->Frames.push_back({tex, r, layout.Border, false});
    sheets[key] = made;
    return made;
}

Sprite Resources::LoadSprite(const std::string& path) {
    auto s = sheet(path, false);
    return s ? s->Frames.front() : Placeholder();
}

std::shared_ptr<const SpriteSheet> Resources::LoadSheet(const std::string& path) {
    if (auto s = sheet(path, true))
        return s;
    auto stand = std::make_shared<SpriteSheet>();
    stand->Frames.push_back(Placeholder());
    return stand;
}

Sprite Resources::LoadFrame(const std::string& path, int index) {
    auto s = LoadSheet(path);
    // Valid indexes run from 0 to the count minus 1: in a sheet of 4 frames, index 4 is reported
    // as "path#4" and draws the placeholder.
    if (index >= 0 && index < static_cast<int>(s->Count()))
        return s->Frames[index];
    // A placeholder here means LoadSheet has already reported the failure, so a second message
    // about the index would only mislead.
    if (!s->Frames.front().Placeholder) {
        Report(path + "#" + std::to_string(index),
               "the sheet has " + std::to_string(s->Count()) + " frames");
    }
    return Placeholder();
}

std::shared_ptr<TTF_Font> Resources::LoadFont(const std::string& path, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    // A font is opened for one size, so each size of the same file is a separate entry.
    auto key = std::make_pair(path, pixelSize);
    if (auto f = alive(fonts, key))
        return f;
    if (unopenedFonts.count(key))
        return nullptr;  // reported once already; texts ask every frame
    std::filesystem::path file = reader.Root() / (path + ".ttf");
    TTF_Font* raw = TTF_OpenFont(file.c_str(), pixelSize);
    if (!raw) {
        Report(path, "cannot open font " + file.string() + ": " + TTF_GetError());
        // Reached only when Report didn't throw; in strict mode the next request tries the file
        // again.
        unopenedFonts.insert(key);
        return nullptr;
    }
    // TTF_CloseFont is the deleter, so the font closes when its last holder lets go.
    std::shared_ptr<TTF_Font> f(raw, TTF_CloseFont);
    fonts[key] = f;
    return f;
}

std::size_t Resources::LivePictures() const {
    std::size_t n = 0;
    // Released pictures leave expired entries behind, so the map's size would count too many. The
    // placeholder isn't in this map and isn't counted.
    for (auto& [path, weak] : textures)
        n += weak.expired() ? 0 : 1;
    return n;
}

}  // namespace hd
