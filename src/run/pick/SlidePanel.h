#pragma once
// What the candy pick, the relic pick and the shop share: a panel that slides in from
// the right over the story's blurred scene with the offers as buttons, and a close that
// runs once, at the first choice: the panel slides out while the Blur fades, the screen is
// destroyed, and only then does the opener hear the choice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/ValueTween.h"
#include "run/pick/StoryModal.h"
#include "ui/Screen.h"

namespace hd {

class Button;
class LayoutElement;

class SlidePanel : public Screen {
public:
    static constexpr double SlideSeconds = 0.2;

    explicit SlidePanel(StoryModalSetup setup) : setup(setup) {}

    // The sliding panel (as wide as the screen) and where its offer buttons go.
    Node* Panel = nullptr;
    Node* Offers = nullptr;
    LayoutElement* ContentHeight = nullptr;
    // Makes one offer button in Offers; the screens fill it with their views.
    std::function<Button&(Node& parent)> ButtonPrefab;

    // The offer buttons made by the last slide-in, in offer order.
    const std::vector<Button*>& Buttons() const { return buttons; }

    void OnSizeChanged() override;

protected:
    // Puts the panel just outside the right edge, drops the buttons of an earlier use and
    // gives the slide to x = 0; the screen fills the offers before the slide plays.
    std::shared_ptr<ValueTween<float>> slideIn();
    Button& addOffer(std::function<void()> onClick);
    // The first call plays the sound, slides out, fades the Blur, destroys the screen and
    // then reports; later calls (a second tap during the slide) do nothing.
    void close(std::function<void()> report, const std::string& sound = "Sound/tap");
    float panelWidth() const;

    StoryModalSetup setup;
    std::vector<Button*> buttons;
};

}  // namespace hd
