#pragma once
// Fades the volume of an audio source or of the music player with a tween. The tween's
// target is the source (or player), and it does nothing once that is gone, so a fade may
// safely outlive a screen's sounds.
#include <memory>

#include "engine/anim/Tweener.h"

namespace hd {

class AudioSource;
class MusicPlayer;

std::shared_ptr<ValueTween<float>> FadeVolume(Tweener& tweener, AudioSource& source, float to,
                                              double seconds);
std::shared_ptr<ValueTween<float>> FadeVolume(Tweener& tweener, MusicPlayer& player, float to,
                                              double seconds);

}  // namespace hd
