/*
 * Plays clips on a fixed set of SDL_mixer channels and keeps a table beside them in which entry i
 * records the source, clip and scale last started on channel i. Starting a sound takes a free
 * channel from its group's range, fills the entry, sets the volume and then plays. Volume changes
 * go back through the same table to reach sounds already running. An entry outlives its sound
 * until the channel is reused or halted, so ownership checks also ask SDL_mixer whether the
 * channel still plays.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace hd {

namespace {
// Music gets channels of its own so that a burst of effects never cuts a tune; two play
// at once during a cross-fade.
constexpr int kMusicChannels = 4;
constexpr int kSoundChannels = 32;

[[noreturn]] void unknownParameter(const std::string& name) {
    throw std::invalid_argument("audio mixer has no parameter \"" + name + "\" (bgm, se)");
}
}  // namespace

float AudioMixer::DecibelsToGain(float decibels) {
    if (decibels <= kSilentDecibels) {
        return 0;
    }
    // Twenty decibels are a factor of ten: -20 gives 0.1, and -6 gives about 0.5.
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    if (gain <= 0) {
        return kSilentDecibels;
    }
    return std::max(kSilentDecibels, 20.0f * std::log10(gain));
}

AudioMixer::AudioMixer(bool openDevice) {
    // Sized before the device is tried, so the loops over channels also hold for a silent mixer.
    channels.resize(kMusicChannels + kSoundChannels);
    if (!openDevice) {
        deviceError = "audio device not requested";
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        deviceError = SDL_GetError();
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        deviceError = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(static_cast<int>(channels.size()));
    silent = false;
}

AudioMixer::~AudioMixer() {
    for (AudioSource* source : sources) {
        source->mixer = nullptr;
        source->channel = -1;
    }
    if (!silent) {
        // Playback stops before the table lets go of its clips, and clips whose last owner is the
        // table are freed while the device is still open.
        Mix_HaltChannel(-1);
        channels.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

float& AudioMixer::parameter(const std::string& name) {
    if (name == "bgm") {
        return bgmDecibels;
    }
    if (name == "se") {
        return seDecibels;
    }
    unknownParameter(name);
}

void AudioMixer::SetFloat(const std::string& name, float decibels) {
    // Clamped to -80..0, so 6 is stored as 0 and -100 as -80.
    parameter(name) = std::min(0.0f, std::max(kSilentDecibels, decibels));
    for (std::size_t i = 0; i < channels.size(); ++i) {
        applyVolume(static_cast<int>(i));
    }
}

float AudioMixer::GetFloat(const std::string& name) const {
    if (name == "bgm") {
        return bgmDecibels;
    }
    if (name == "se") {
        return seDecibels;
    }
    unknownParameter(name);
}

float AudioMixer::Gain(AudioGroup group) const {
    return DecibelsToGain(group == AudioGroup::bgm ? bgmDecibels : seDecibels);
}

void AudioMixer::SetPaused(bool value) {
    paused = value;
    if (!silent) {
        value ? Mix_Pause(-1) : Mix_Resume(-1);
    }
}

int AudioMixer::play(AudioSource& source, std::shared_ptr<AudioClip> clip, bool loop, float scale,
                     bool main) {
    if (silent || !clip || !clip->Audible()) {
        return -1;
    }
    // Music searches channels 0 to 3, sounds 4 to 35.
    int first = source.group == AudioGroup::bgm ? 0 : kMusicChannels;
    int last = source.group == AudioGroup::bgm ? kMusicChannels : first + kSoundChannels;
    int channel = -1;
    for (int i = first; i < last; ++i) {
        if (!Mix_Playing(i)) {
            channel = i;
            break;
        }
    }
    if (channel < 0) {
        return -1;  // every channel busy: this sound is dropped
    }
    ChannelUse& use = channels[channel];
    // The last user of this channel may still hold its number after its clip ended; clearing it
    // keeps that source from taking the new sound for its own.
    if (use.source != nullptr && use.main && use.source->channel == channel) {
        use.source->channel = -1;
    }
    use = ChannelUse{&source, std::move(clip), scale, main};
    // Set before playback, so the clip does not begin at the level the channel had before.
    applyVolume(channel);
    if (Mix_PlayChannel(channel, use.clip->Chunk(), loop ? -1 : 0) < 0) {
        use = ChannelUse{};
        return -1;
    }
    if (paused) {
        Mix_Pause(channel);  // starting a channel unpauses it
    }
    return channel;
}

bool AudioMixer::owns(const AudioSource& source, int channel, bool main) const {
    if (silent || channel < 0 || channel >= static_cast<int>(channels.size())) {
        return false;
    }
    const ChannelUse& use = channels[channel];
    // A paused channel still counts as playing here, so a held source keeps its channel.
    return use.source == &source && use.main == main && Mix_Playing(channel);
}

void AudioMixer::halt(const AudioSource& source, bool mainOnly) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        ChannelUse& use = channels[i];
        if (use.source == &source && (use.main || !mainOnly)) {
            if (!silent) {
                // Halted before the entry is cleared, since clearing may release the last
                // reference to the clip.
                Mix_HaltChannel(static_cast<int>(i));
            }
            use = ChannelUse{};
        }
    }
}

void AudioMixer::applyVolume(int channel) {
    const ChannelUse& use = channels[channel];
    if (silent || use.source == nullptr) {
        return;
    }
    // With volume 0.5, scale 1 and the group at -20 dB the level is 0.05, which becomes 6 of
    // SDL_mixer's 128 steps.
    float level = use.source->volume * use.scale * Gain(use.source->group);
    level = std::min(1.0f, std::max(0.0f, level));
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

void AudioMixer::applyVolumes(const AudioSource& source) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].source == &source) {
            applyVolume(static_cast<int>(i));
        }
    }
}

void AudioMixer::attach(AudioSource& source) {
    sources.push_back(&source);
}

void AudioMixer::detach(AudioSource& source) {
    // One-shots stop too, because their entries hold a plain pointer to the source.
    halt(source, false);
    std::erase(sources, &source);
}

}  // namespace hd
