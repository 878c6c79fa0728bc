#pragma once
// The app's one audio output: it opens the device through SDL2_mixer and carries the two
// exposed decibel parameters, "bgm" for all music and "se" for all sounds. Without a
// device (none found, or Mix_OpenAudio failing) it runs silent: volumes,
// parameters and source states still behave, so screens and tests run anywhere.
// The mixer must outlive its sources.
#include <memory>
#include <string>
#include <vector>

namespace hd {

class AudioClip;
class AudioSource;

enum class AudioGroup { bgm, se };

class AudioMixer {
public:
    // Decibels at or below this are silence.
    static constexpr float kSilentDecibels = -80.0f;
    static float DecibelsToGain(float decibels);
    static float GainToDecibels(float gain);

    // With openDevice false the mixer is silent from the start (tests, tools).
    explicit AudioMixer(bool openDevice = true);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool Silent() const { return silent; }
    // Why the device did not open, when it did not.
    const std::string& DeviceError() const { return deviceError; }

    // The exposed parameters "bgm" and "se" in decibels (0 is full volume); any other name
    // throws std::invalid_argument naming it.
    void SetFloat(const std::string& name, float decibels);
    float GetFloat(const std::string& name) const;
    float Gain(AudioGroup group) const;

    // Holds every sound, as when the app goes to the background.
    void SetPaused(bool paused);
    bool Paused() const { return paused; }

private:
    friend class AudioSource;

    struct ChannelUse {
        AudioSource* source = nullptr;
        std::shared_ptr<AudioClip> clip;  // kept alive while it plays
        float scale = 1;
        bool main = false;  // the source's own clip, as opposed to a one-shot
    };

    // Starts clip on a free channel of the group's range; -1 when silent or all are busy.
    int play(AudioSource& source, std::shared_ptr<AudioClip> clip, bool loop, float scale,
             bool main);
    bool owns(const AudioSource& source, int channel, bool main) const;
    void halt(const AudioSource& source, bool mainOnly);
    void applyVolume(int channel);
    void applyVolumes(const AudioSource& source);
    void attach(AudioSource& source);
    void detach(AudioSource& source);
    float& parameter(const std::string& name);

    bool silent = true;
    bool paused = false;
    std::string deviceError;
    float bgmDecibels = 0;
    float seDecibels = 0;
    std::vector<ChannelUse> channels;
    std::vector<AudioSource*> sources;
};

}  // namespace hd
