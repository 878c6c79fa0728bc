/*
 * Ties mixer, clips and the interface source into one object and keeps a static pointer to the
 * newest, which goes back to the previous system on destruction.
 */
#include "engine/audio/AudioSystem.h"

#include <stdexcept>

namespace hd {

AudioSystem* AudioSystem::current = nullptr;

// clips and interfaceSounds use mixer, so it is declared before them and destroyed after them.
AudioSystem::AudioSystem(const ResourceReader& reader, bool openDevice,
                         ClipLibrary::Reporter reporter)
    : previous(current),
      mixer(openDevice),
      clips(reader, mixer, std::move(reporter)),
      interfaceSounds(mixer, AudioGroup::se) {
    current = this;
}

AudioSystem::~AudioSystem() {
    if (current == this) {
        current = previous;
    }
}

AudioSystem& AudioSystem::Current() {
    if (current == nullptr) {
        throw std::logic_error("no AudioSystem: the app creates it before any screen");
    }
    return *current;
}

void AudioSystem::PlaySound(const std::string& path, float volume) {
    interfaceSounds.PlayOneShot(clips.Get(path), volume);
}

}  // namespace hd
