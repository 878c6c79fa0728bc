/*
 * Builds volume tweens for sources and music players from one template, which needs only
 * LifeToken, Volume and SetVolume.
 */
#include "engine/audio/VolumeTween.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"

namespace hd {

namespace {
template <class Audio>
std::shared_ptr<ValueTween<float>> fade(Tweener& tweener, Audio& audio, float to, double seconds) {
    // The lambdas hold the audio object by reference, so they test the token before touching it.
    // Once it has expired, reading gives 0 and writing does nothing.
    std::weak_ptr<void> alive = audio.LifeToken();
    return tweener.To<float>(
        &audio, [&audio, alive] { return alive.expired() ? 0.0f : audio.Volume(); },
        [&audio, alive](float v) {
            if (!alive.expired()) {
                audio.SetVolume(v);
            }
        },
        to, seconds);
}
}  // namespace

std::shared_ptr<ValueTween<float>> FadeVolume(Tweener& tweener, AudioSource& source, float to,
                                              double seconds) {
    return fade(tweener, source, to, seconds);
}

std::shared_ptr<ValueTween<float>> FadeVolume(Tweener& tweener, MusicPlayer& player, float to,
                                              double seconds) {
    return fade(tweener, player, to, seconds);
}

}  // namespace hd
