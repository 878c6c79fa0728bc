/*
 * Turns a resource path into a shared clip, decoding it through SDL_mixer on first use. Get tries
 * the cache, then load picks a file by extension order. Each failure yields a clip without sound
 * and goes through report, so callers need no error path.
 */
#include "engine/audio/ClipLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace hd {

ClipLibrary::ClipLibrary(const ResourceReader& reader, const AudioMixer& mixer, Reporter reporter)
    : reader(reader), mixer(mixer), reporter(std::move(reporter)) {}

std::shared_ptr<AudioClip> ClipLibrary::Get(const std::string& path) {
    // The cache holds weak pointers, so it keeps no clip alive. A new path gives an empty entry
    // and a released clip an expired one; both lock to null and lead to load.
    if (auto clip = cache[path].lock()) {
        return clip;
    }
    auto clip = load(path);
    cache[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> ClipLibrary::load(const std::string& path) {
    // Music is mostly Ogg Vorbis and effects mostly WAV; either may be the other.
    bool music = path.rfind("Music/", 0) == 0;
    std::vector<std::string> extensions =
        music ? std::vector<std::string>{".ogg", ".wav"} : std::vector<std::string>{".wav", ".ogg"};
    for (const std::string& extension : extensions) {
        if (!reader.Exists(path, extension)) {
            continue;
        }
        // A silent mixer needs no samples, so the file is only checked for existence, not read or
        // decoded.
        if (mixer.Silent()) {
            return std::make_shared<AudioClip>(path, nullptr);
        }
        std::string bytes;
        try {
            bytes = reader.Read(path, extension);
        } catch (const std::exception& error) {
            report(path,
                   std::string("cannot read audio clip ") + path + extension + ": " + error.what());
            return std::make_shared<AudioClip>(path, nullptr);
        }
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes SDL_mixer close rw, on failure too. bytes must live until the decoding is
        // done.
        Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (chunk == nullptr) {
            report(path, "cannot decode audio clip " + path + extension + ": " + Mix_GetError());
        }
        return std::make_shared<AudioClip>(path, chunk);
    }
    report(path, "missing audio clip " + path + " (looked for " + path + extensions[0] + " and " +
                     path + extensions[1] + ")");
    return std::make_shared<AudioClip>(path, nullptr, true);
}

void ClipLibrary::report(const std::string& path, const std::string& message) {
    // One message per path, whatever the cause: a later failure of another kind for the same path
    // stays quiet.
    if (!reported.insert(path).second) {
        return;
    }
    if (reporter) {
        reporter(message);
    } else {
        std::cerr << message << '\n';
    }
}

}  // namespace hd
