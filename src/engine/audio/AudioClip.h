#pragma once
// One decoded sound or piece of music, shared by the sources that play it. A clip whose
// file is missing or unreadable, or loaded with no audio device, has no samples and plays
// as silence; its path still names it.
#include <string>

struct Mix_Chunk;

namespace hd {

class AudioClip {
public:
    // Takes ownership of chunk (may be null: a silent clip).
    AudioClip(std::string path, Mix_Chunk* chunk, bool missing = false);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path; }
    // No file was found for the path.
    bool Missing() const { return missing; }
    bool Audible() const { return chunk != nullptr; }
    Mix_Chunk* Chunk() const { return chunk; }

private:
    std::string path;
    Mix_Chunk* chunk;
    bool missing;
};

}  // namespace hd
