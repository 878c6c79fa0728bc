#pragma once
// Turns SDL's pointer and key events into clicks, drags and the back key. A press goes to
// the top-most node under the pointer that catches it (images can block what lies below;
// inactive nodes, fully transparent groups and groups that do not block are passed
// through); releasing it on the same button clicks it, unless the pointer dragged a scroll
// view farther than a small threshold first. Touches arrive as SDL's mouse events. Keys
// and a game controller move the focus (Focus.h) between the front screen's buttons.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>

#include "engine/Math.h"
#include "engine/input/Focus.h"
#include "engine/node/Node.h"
#include "engine/node/Signal.h"

namespace hd {

class Button;
class Node;
class ScrollView;
class Slider;
class Stage;

class Input {
public:
    explicit Input(Stage& stage) : stage(stage), focus(stage, *this) {}
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Pixels per layout unit and the window height in pixels, to map the pointer.
    void SetView(float unit, float screenHeight);
    // Feeds one SDL event; returns whether it was one of ours.
    bool Handle(const SDL_Event& event);

    // The same steps by window pixel, for the headless driver.
    void PointerDown(Vec2 pixel);
    void PointerMove(Vec2 pixel);
    void PointerUp(Vec2 pixel);
    void Wheel(Vec2 pixel, Vec2 notches);
    // Escape or Android's back key, released.
    void Back();
    // Space or Enter: the focused button is clicked; with none, the top-most background
    // button showing, when it is usable and nothing that catches the pointer lies over its
    // centre.
    void KeyboardClick();
    // A key pressed (an SDL key code with its modifiers): Space and Enter click, the arrows
    // and Tab move the focus, 1 to 9 press a numbered button, the rest goes to OnKey.
    // Returns whether anything heard it.
    bool KeyDown(SDL_Keycode key, Uint16 mods);
    // A controller: the d-pad and the left stick are the arrows, A is Enter, B the back key
    // (on release) and Start the menu key (SDLK_MENU: the front screen's MenuKey button,
    // else OnKey).
    bool PadButton(SDL_GameControllerButton button, bool down);
    bool PadAxis(SDL_GameControllerAxis axis, int value);
    Focus& GetFocus() { return focus; }

    // Any other key pressed (an SDL key code: 's', 'l', SDLK_MENU ...), for the desktop's
    // shortcuts.
    // Key raises it as a press would.
    Signal<int> OnKey;
    void Key(int keyCode) { OnKey.Invoke(keyCode); }

    // The one place the back key goes (the ui layer's back-key stack installs it).
    void SetBackHandler(std::function<void()> handler) { backHandler = std::move(handler); }
    int BackPresses() const { return backPresses; }

    // The top-most node that catches the pointer at a point in stage units.
    Node* HitTest(Vec2 world) const;
    Button* ButtonAt(Vec2 world) const;
    Vec2 ToWorld(Vec2 pixel) const { return {pixel.x / unit, (screenHeight - pixel.y) / unit}; }
    bool Held() const { return held; }

    // How far, in layout units, the pointer may wander before a press becomes a drag.
    float DragThreshold = 8;

private:
    Node* hit(Node& node, Vec2 p) const;
    // KeyDown for the keyboard and the controller alike.
    bool pressKey(SDL_Keycode key, Uint16 mods);
    Button* findKeyboardButton(Node& node) const;
    bool onStage(const Node* node) const;
    // A node held from the press on. The address alone could name a node made later in the
    // freed one's place (a scene change between press and release), so its serial is kept.
    struct Holding {
        Node* node = nullptr;
        std::uint64_t serial = 0;
        Holding& operator=(Node* n) {
            node = n;
            serial = n ? n->Serial() : 0;
            return *this;
        }
        explicit operator bool() const { return node != nullptr; }
    };
    template <class T>
    T* still(const Holding& held) const {
        // onStage first: only a node still in the tree may be read.
        if (!held.node || !onStage(held.node) || held.node->Serial() != held.serial)
            return nullptr;
        T* t = held.node->Get<T>();
        return t && t->Enabled() ? t : nullptr;
    }

    Stage& stage;
    Focus focus;
    // The open controllers by joystick instance.
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    int stickX = 0;
    int stickY = 0;
    std::function<void()> backHandler;
    float unit = 1;
    float screenHeight = 0;

    bool held = false;
    Vec2 downAt;
    Vec2 lastAt;
    // Nodes held between press and release; each use checks that they are still there.
    Holding pressedNode;
    Holding sliderNode;
    Holding scrollNode;
    bool dragging = false;
    int backPresses = 0;
};

}  // namespace hd
