#pragma once
// The app's audio in one place: the mixer (device and the "bgm" and "se" parameters), the
// clip library, and a shared source for interface sounds, so a screen can play "Sound/tap"
// without a source of its own. The app creates it once, before any screen, and screens
// reach it through AudioSystem::Current(); scenes make their MusicPlayer from its parts.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"

namespace hd {

class AudioSystem {
public:
    // reader must outlive the system. Without openDevice it is silent from the start.
    explicit AudioSystem(const ResourceReader& reader, bool openDevice = true,
                         ClipLibrary::Reporter reporter = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system made last and still alive; throws std::logic_error when there is none.
    static AudioSystem& Current();
    static bool Exists() { return current != nullptr; }

    AudioMixer& Mixer() { return mixer; }
    ClipLibrary& Clips() { return clips; }
    std::shared_ptr<AudioClip> Clip(const std::string& path) { return clips.Get(path); }
    // Plays a sound effect once on the shared interface source.
    void PlaySound(const std::string& path, float volume = 1);

private:
    static AudioSystem* current;
    AudioSystem* previous;
    AudioMixer mixer;
    ClipLibrary clips;
    AudioSource interfaceSounds;
};

}  // namespace hd
