#pragma once
// The volume screen: two sliders, music and sound effects, that set the mixer's "bgm" and
// "se" levels as they move, in a box closed by its button or the back key. The close
// hands both values to the owner, which stores them; the screen knows no store.
#include <functional>
#include <string>

#include "ui/Screen.h"

namespace hd {

class AudioMixer;
class BackState;
class Button;
class Node;
class Slider;

class VolumePresenter : public Screen {
public:
    // Both volumes, 0..1.
    struct Volumes {
        float Bgm = 1;
        float Se = 1;
    };
    using StoreCallback = std::function<void(Volumes)>;

    // Builds the screen over the whole of parent with the sliders at the stored volumes,
    // and pushes its close on the back stack; store gets the values when it closes.
    static VolumePresenter& Create(Node& parent, Volumes stored, StoreCallback store,
                                   const std::string& name = "Volume");

    // A slider value as the mixer's decibels: −80 (silence) at exactly 0, else 20·log10.
    static float Db(float value);
    // Sets the mixer as the sliders would: the stored volumes at start.
    static void Apply(AudioMixer& mixer, Volumes volumes);

    Slider* BGM = nullptr;
    Slider* SE = nullptr;
    Button* CloseButton = nullptr;
    AudioMixer* Mixer = nullptr;  // the app's, unless the owner names another
    BackState* BackStack = nullptr;

    void OnBgmChange(float value);
    void OnSeChange(float value);
    // Stores both values once, gives the back entry up and destroys the screen.
    void OnCloseClick();

protected:
    void OnBack() override { OnCloseClick(); }

private:
    StoreCallback store;
};

}  // namespace hd
