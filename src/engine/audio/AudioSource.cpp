/*
 * A source registers with its mixer for its whole life and asks it to play sounds. Playing the own
 * clip keeps the channel the mixer returns, and IsPlaying later asks whether that channel still
 * belongs to this source. After construction the mixer pointer is tested for null before each use.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace hd {

AudioSource::AudioSource(AudioMixer& mixer, AudioGroup group) : mixer(&mixer), group(group) {
    mixer.attach(*this);
}

AudioSource::~AudioSource() {
    if (mixer != nullptr) {
        mixer->detach(*this);
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value != clip) {
        Stop();
        clip = std::move(value);
    }
}

void AudioSource::Play() {
    Stop();
    if (!clip) {
        return;
    }
    playing = true;
    if (mixer != nullptr) {
        channel = mixer->play(*this, clip, loop, 1, true);
    }
}

void AudioSource::Stop() {
    playing = false;
    if (mixer != nullptr) {
        mixer->halt(*this, true);
    }
    channel = -1;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float scale) {
    if (mixer != nullptr && oneShot) {
        mixer->play(*this, std::move(oneShot), false, scale, false);
    }
}

bool AudioSource::IsPlaying() const {
    if (!playing || mixer == nullptr) {
        return false;
    }
    // clip cannot be null here: Play sets playing only with a clip, and SetClip stops before it
    // swaps.
    if (mixer->Silent() || !clip->Audible()) {
        return loop;
    }
    return mixer->owns(*this, channel, true);
}

void AudioSource::SetVolume(float value) {
    volume = std::min(1.0f, std::max(0.0f, value));
    if (mixer != nullptr) {
        mixer->applyVolumes(*this);
    }
}

}  // namespace hd
