#pragma once
// The scene's background music: one looping piece at a time, switched by resource path,
// with a cross-fade or a fade out and in between pieces. Its volume (0..1) is what screens
// fade, on top of the transitions; the mixer's "bgm" parameter applies above both.
#include <array>
#include <memory>
#include <string>

#include "engine/anim/Tweener.h"
#include "engine/audio/AudioSource.h"

namespace hd {

class ClipLibrary;

class MusicPlayer {
public:
    enum class Transition {
        cross,  // the old piece fades out while the new one fades in
        outIn,  // the old piece fades out, then the new one fades in
    };

    MusicPlayer(AudioMixer& mixer, ClipLibrary& clips, Tweener& tweener);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Plays the piece at path, looping. Asking for the piece that already plays keeps it
    // going, so a scene can name its tune without a restart. fade is the length of each
    // fade; 0 switches at once.
    void Play(const std::string& path, double fade = 0, Transition transition = Transition::cross);
    // Fades the piece out (or stops at once) and forgets it.
    void Stop(double fade = 0);
    // The piece playing or fading in; empty when none.
    const std::string& Current() const { return current; }
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);
    std::weak_ptr<void> LifeToken() const { return life; }

private:
    void killTransition();
    void applyVolumes();
    std::shared_ptr<ValueTween<float>> fadeLane(int lane, float to, double seconds, bool stopAtEnd);
    void start(int lane, float weight);

    ClipLibrary& clips;
    Tweener& tweener;
    std::array<std::unique_ptr<AudioSource>, 2> lanes;
    std::array<float, 2> weights{0, 0};  // each lane's share during a transition
    int front = 0;                       // the lane of the current piece
    std::string current;
    float volume = 1;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace hd
