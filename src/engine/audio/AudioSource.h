#pragma once
// Something that makes sound: music or effects, with its own clip, loop flag and 0..1
// volume (which a tween can fade, see VolumeTween.h). Its sound reaches the speakers at
// volume × the mixer's gain for its group. It can also fire one-shots beside its clip.
// Destroying a source stops everything it plays.
#include <memory>

#include "engine/audio/AudioMixer.h"

namespace hd {

class AudioSource {
public:
    explicit AudioSource(AudioMixer& mixer, AudioGroup group = AudioGroup::se);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetLoop(bool value) { loop = value; }
    bool Loop() const { return loop; }
    AudioGroup Group() const { return group; }

    // Plays the clip from its start (restarting it when it already plays).
    void Play();
    void Stop();
    // Plays clip once beside the source's own clip, at volume × scale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float scale = 1);
    // The clip plays. A silent mixer cannot tell when a sound ends, so there only a loop
    // counts as playing, until stopped.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);

    // Watches the source's life: expired once it is destroyed (tweens check it).
    std::weak_ptr<void> LifeToken() const { return life; }

private:
    friend class AudioMixer;

    AudioMixer* mixer;
    AudioGroup group;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    int channel = -1;
    bool playing = false;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace hd
