#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace hd {

AudioClip::AudioClip(std::string path, Mix_Chunk* chunk, bool missing)
    : path(std::move(path)), chunk(chunk), missing(missing) {}

// SDL_mixer halts any channel still playing the chunk before freeing it.
AudioClip::~AudioClip() {
    if (chunk != nullptr) {
        Mix_FreeChunk(chunk);
    }
}

}  // namespace hd
