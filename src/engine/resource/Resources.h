#pragma once
// Pictures, sprite sheets and fonts by path under the data folder ("Hero/3" is
// data/Hero/3.png). Everything is loaded when first asked for and shared while anyone holds
// it; the cache only remembers what is alive. A missing or broken resource is reported once
// on stderr with its path and stands in as a magenta-and-black checker; in strict mode
// (tests) it throws ResourceMissing instead. Audio clips load through audio/ClipLibrary.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/resource/Sprite.h"
#include "resource/ResourceReader.h"

namespace hd {

class Resources {
public:
    // The font every text uses unless it names another.
    static constexpr const char* DefaultFont = "fonts/DotGothic16-Regular";

    Resources(SDL_Renderer* renderer, std::filesystem::path dataDir);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    bool Strict = false;

    // The whole picture; its sidecar's border, when there is one, makes it nine-slice.
    Sprite LoadSprite(const std::string& path);
    // The frames of a sheet; a picture without a sidecar is a sheet of one frame.
    std::shared_ptr<const SpriteSheet> LoadSheet(const std::string& path);
    // One frame of a sheet; an index past the end is reported and drawn as the checker.
    Sprite LoadFrame(const std::string& path, int index);
    // A TrueType font at a pixel size ("fonts/DotGothic16-Regular" is a .ttf file).
    std::shared_ptr<TTF_Font> LoadFont(const std::string& path, int pixelSize);

    // Text assets and data records, by the same paths.
    const ResourceReader& Reader() const { return reader; }
    const std::filesystem::path& DataDir() const { return reader.Root(); }
    SDL_Renderer* Renderer() const { return renderer; }

    // The checker that stands in for missing pictures.
    Sprite Placeholder();
    // Reports a resource that cannot be used (once per path), or throws when strict.
    void Report(const std::string& path, const std::string& why);
    const std::set<std::string>& Reported() const { return reported; }
    // How many pictures are alive in the cache now (pictures held by nobody are gone).
    std::size_t LivePictures() const;

private:
    std::shared_ptr<Texture> texture(const std::string& path);
    std::shared_ptr<const SpriteSheet> sheet(const std::string& path, bool withFrames);

    SDL_Renderer* renderer;
    FolderResourceReader reader;
    std::map<std::string, std::weak_ptr<Texture>> textures;
    std::map<std::string, std::weak_ptr<const SpriteSheet>> sheets;
    std::map<std::pair<std::string, int>, std::weak_ptr<TTF_Font>> fonts;
    std::set<std::pair<std::string, int>> unopenedFonts;
    std::shared_ptr<Texture> checker;
    std::set<std::string> reported;
};

}  // namespace hd
