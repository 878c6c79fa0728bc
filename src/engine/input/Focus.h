#pragma once
// The keyboard's and the game controller's focus: one button of the front screen, moved by
// the arrows (to the nearest button that way) or Tab (in reading order), pressed by Enter.
// The front screen is what the pointer reaches: only buttons drawn above the top-most node
// that covers the whole stage and catches the pointer (a modal's scrim, a screen's
// background) take the focus, so it never lands under a dialog. The ring, the number
// badges and the key hints show only once a key has been used, and a tap hides them again.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Rect.h"

namespace hd {

class Button;
class Input;
class Node;
class Stage;
struct DrawContext;

class Focus {
public:
    enum class Direction { up, down, left, right };

    Focus(Stage& stage, const Input& input) : stage(stage), input(input) {}
    ~Focus();
    Focus(const Focus&) = delete;
    Focus& operator=(const Focus&) = delete;

    // Moves to the nearest button in the direction; the first press only shows the ring.
    // With none that way the front screen's list scrolls a notch, so rows without buttons
    // can still be read. A front screen with ArrowKeys takes the arrows itself.
    void Move(Direction direction);
    // The next (or previous) button in reading order, round the end.
    void Step(bool backwards);
    // Clicks the focused button, else tells the front screen's ArrowKeys; false when
    // neither heard it.
    bool Press();
    // Clicks the front screen's button numbered n (KeyNumber), or, where no button has a
    // number, its n-th button in reading order. False when there is none.
    bool PressNumber(int n);
    // Clicks the front screen's button marked MenuKey; false when there is none.
    bool PressMenu();
    // A key was used: the ring, the badges and the key hints may show. The hints name the
    // controller's buttons while the last key came from one.
    void KeysUsed() { shown = true; }
    void FromPad(bool pad) { padInUse = pad; }
    // A tap: the ring, the badges and the hints go, and the focus with them.
    void PointerUsed();

    bool Shown() const { return shown; }
    // The focused button when it stands in the front screen, else null.
    Button* Current() const;
    // The front screen's buttons that take the focus, in reading order.
    std::vector<Button*> Targets() const;

    // A keycap showing on the front screen, in stage units.
    struct Hint {
        Node* At;
        std::string_view Name;
        Rect Box;
    };
    // The key hints that show now (none while the keys are unused): the KeyHint nodes of
    // the front screen the pointer would reach, and its MenuKey button. Enter's hint waits
    // while the ring is on another button, which Enter would press instead.
    std::vector<Hint> Hints() const;

    // The ring over the focused button, the badges of the numbered ones and the key hints.
    void Draw(DrawContext& context);

    Color RingColor{0.88f, 0.38f, 0.23f, 1};
    Color BadgeColor{0.23f, 0.16f, 0.13f, 0.9f};
    Color BadgeInk{1, 1, 1, 1};
    // In layout units.
    float RingWidth = 3;
    float BadgeSize = 18;
    // How far a key hint reaches over its node's edge.
    float HintOverlap = 6;
    Color HintEdge{1, 1, 1, 0.85f};

private:
    void focusOn(Button* button);
    // Scrolls the top-most list of the front screen that moves that way; false when none.
    bool scroll(Vec2 way);
    // The focused button when it is one of these.
    Button* among(const std::vector<Button*>& targets) const;
    // Scrolls the scroll views above the button until it shows.
    void reveal(Button& button);
    SDL_Texture* label(SDL_Renderer* renderer, const std::string& text, int pixels);
    // A dark cap with its name, centred.
    void drawCap(DrawContext& c, SDL_FRect box, const std::string& text, int pixels);
    void drawRing(DrawContext& c, const std::vector<Button*>& targets);

    Stage& stage;
    const Input& input;
    Node* node = nullptr;
    std::uint64_t serial = 0;
    bool shown = false;
    bool padInUse = false;
    std::map<std::pair<std::string, int>, SDL_Texture*> labels;
};

}  // namespace hd
