/*
 * Plays music on two looping lanes, so that an old and a new piece can sound together. Each switch
 * flips front, gives the new clip to that lane and moves the weights by tween. A lane's volume is
 * the player's volume times its weight: 0.5 with weight 0.4 gives 0.2.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"

namespace hd {

MusicPlayer::MusicPlayer(AudioMixer& mixer, ClipLibrary& clips, Tweener& tweener)
    : clips(clips), tweener(tweener) {
    for (auto& lane : lanes) {
        lane = std::make_unique<AudioSource>(mixer, AudioGroup::bgm);
        lane->SetLoop(true);
    }
}

MusicPlayer::~MusicPlayer() {
    killTransition();
}

void MusicPlayer::killTransition() {
    // The address of weights is the shared target of the fades and the sequence, so one call ends
    // a whole transition.
    tweener.KillTarget(&weights);
}

void MusicPlayer::applyVolumes() {
    for (int i = 0; i < 2; ++i) {
        lanes[i]->SetVolume(volume * weights[i]);
    }
}

void MusicPlayer::SetVolume(float value) {
    volume = std::min(1.0f, std::max(0.0f, value));
    applyVolumes();
}

bool MusicPlayer::IsPlaying() const {
    return !current.empty() && lanes[front]->IsPlaying();
}

std::shared_ptr<ValueTween<float>> MusicPlayer::fadeLane(int lane, float to, double seconds,
                                                         bool stopAtEnd) {
    std::weak_ptr<void> alive = life;
    auto tween = tweener.To<float>(
        &weights, [this, lane] { return weights[lane]; },
        [this, lane, alive](float w) {
            // The token guards against a tween that runs after the player is gone, when this would
            // dangle.
            if (!alive.expired()) {
                weights[lane] = w;
                lanes[lane]->SetVolume(volume * w);
            }
        },
        to, seconds);
    tween->SetEase(Ease::linear);
    if (stopAtEnd) {
        tween->OnComplete([this, lane, alive] {
            if (!alive.expired()) {
                lanes[lane]->Stop();
            }
        });
    }
    return tween;
}

void MusicPlayer::start(int lane, float weight) {
    weights[lane] = weight;
    applyVolumes();
    lanes[lane]->Play();
}

void MusicPlayer::Play(const std::string& path, double fade, Transition transition) {
    if (path == current) {
        return;
    }
    auto clip = clips.Get(path);
    // Running fades must end before the lanes change roles, or they would keep writing weights for
    // the wrong piece.
    killTransition();
    int old = front;
    front = 1 - front;
    // The lane taken over may still hold the tail of an earlier cross-fade. It is cut, so two
    // pieces at most are heard.
    lanes[front]->Stop();
    weights[front] = 0;
    lanes[front]->SetClip(clip);
    // Fade from whatever is still heard, even a piece that was being stopped.
    bool fading = fade > 0 && lanes[old]->IsPlaying();
    current = path;
    // From silence there is nothing to fade from, so the new piece starts at full weight whatever
    // fade is.
    if (!fading) {
        lanes[old]->Stop();
        weights[old] = 0;
        start(front, 1);
        return;
    }
    if (transition == Transition::cross) {
        fadeLane(old, 0, fade, true);
        start(front, 0);
        fadeLane(front, 1, fade, false);
        return;
    }
    // The new piece starts from its beginning once the old one is quiet.
    std::weak_ptr<void> alive = life;
    int lane = front;
    auto sequence = tweener.NewSequence();
    sequence->SetTarget(&weights);
    sequence->Append(fadeLane(old, 0, fade, true))
        .AppendCallback([this, lane, alive] {
            if (!alive.expired()) {
                start(lane, 0);
            }
        })
        .Append(fadeLane(front, 1, fade, false));
}

void MusicPlayer::Stop(double fade) {
    killTransition();
    // Forgetting the path first lets a later Play of the same piece start it again, even during
    // this fade.
    current.clear();
    lanes[1 - front]->Stop();
    weights[1 - front] = 0;
    if (fade > 0) {
        fadeLane(front, 0, fade, true);
    } else {
        lanes[front]->Stop();
        weights[front] = 0;
    }
}

}  // namespace hd
