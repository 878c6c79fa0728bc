/*
 * Turns SDL's mouse, wheel, keyboard and controller events into clicks, drags and focus moves on
 * the stage. Handle sorts the events; pointer positions become stage points and go through one
 * front-to-back hit test, which also checks that a button clicked from the keyboard is not
 * covered. A pointer gesture runs from PointerDown through PointerMove to PointerUp and shares the
 * nodes found at the press, which are looked up again before each use because the tree may change
 * in between. Keys and most controller buttons meet in pressKey, which works through Focus.
 */
#include "engine/input/Input.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/input/Reach.h"
#include "engine/node/Stage.h"
#include "engine/widget/Button.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"

namespace hd {

// A false answer shuts out the whole subtree, since the searches stop descending there. A group
// faded to zero opacity therefore takes no input, nor do its children.
bool LetsInputIn(const Node& n) {
    if (!n.ActiveSelf() || n.Destroyed())
        return false;
    for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
        auto* g = dynamic_cast<const GroupOpacity*>(&n.ComponentAt(i));
        if (g && (g->Alpha <= 0 || !g->BlocksInput))
            return false;
    }
    return true;
}

// One component that catches is enough. A node with none lets the point through to whatever lies
// behind it.
bool CatchesPointer(const Node& n) {
    for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
        if (n.ComponentAt(i).CatchesPointer())
            return true;
    }
    return false;
}

// Closes the controllers still attached; one that was unplugged has already been closed and erased
// in Handle.
Input::~Input() {
    for (auto& [id, pad] : pads)
        SDL_GameControllerClose(pad);
}

void Input::SetView(float u, float h) {
    unit = u > 0 ? u : 1;
    screenHeight = h;
}

// Children are asked from last to first, because later ones are drawn over earlier ones, and the
// node itself comes after them all. With ClipChildren a point outside the node cannot reach its
// children; without it, a child that sticks out of its parent can still be hit.
Node* Input::hit(Node& n, Vec2 p) const {
    if (!LetsInputIn(n))
        return nullptr;
    bool inside = n.WorldRect().Contains(p);
    if (inside || !n.ClipChildren) {
        for (std::size_t i = n.ChildCount(); i-- > 0;) {
            if (Node* found = hit(n.Child(i), p))
                return found;
        }
    }
    return inside && CatchesPointer(n) ? &n : nullptr;
}

Node* Input::HitTest(Vec2 world) const {
    return hit(stage.Root(), world);
}

// The hit node may be just a part of a button, such as its label, so the button is sought upwards
// from it.
Button* Input::ButtonAt(Vec2 world) const {
    Node* n = HitTest(world);
    return n ? n->GetInParent<Button>() : nullptr;
}

// Walks the live tree and compares addresses only, so a pointer to a node that may be gone is not
// read until it has been found here.
bool Input::onStage(const Node* node) const {
    std::vector<const Node*> todo{&stage.Root()};
    while (!todo.empty()) {
        const Node* n = todo.back();
        todo.pop_back();
        if (n == node)
            return !node->Destroyed();
        for (std::size_t i = 0; i < n->ChildCount(); ++i)
            todo.push_back(&n->Child(i));
    }
    return false;
}

void Input::PointerDown(Vec2 pixel) {
    Vec2 p = ToWorld(pixel);
    focus.PointerUsed();
    // Set even when the press hits nothing, so the moves and the release that follow still belong
    // to this gesture.
    held = true;
    downAt = lastAt = p;
    dragging = false;
    pressedNode = sliderNode = scrollNode = nullptr;
    Node* target = HitTest(p);
    if (!target)
        return;
    // The nearest slider or scroll view above the hit node claims the gesture. A list with
    // Scrollable off is passed over, so one further out can take the drag.
    for (Node* n = target; n && !sliderNode && !scrollNode; n = n->Parent()) {
        if (auto* s = n->Get<Slider>(); s && s->Enabled())
            sliderNode = n;
        if (auto* v = n->Get<ScrollView>(); v && v->Enabled() && v->Scrollable)
            scrollNode = n;
    }
    // A slider answers at once and leaves no button pressed. A button inside a list goes on below
    // and keeps both nodes set: PointerMove decides later whether it is a click or a drag.
    if (auto* s = still<Slider>(sliderNode)) {
        s->PointerAt(p);
        return;
    }
    Button* button = target->GetInParent<Button>();
    if (button) {
        pressedNode = &button->GetNode();
        button->Pressed = button->TakesClicks();
    }
}

void Input::PointerMove(Vec2 pixel) {
    if (!held)
        return;
    Vec2 p = ToWorld(pixel);
    Vec2 delta = p - lastAt;
    lastAt = p;
    if (sliderNode) {
        if (auto* s = still<Slider>(sliderNode))
            s->PointerAt(p);
        // Returns even when the slider is gone, so its gesture cannot turn into a click or a
        // scroll halfway.
        return;
    }
    // A held button looks pressed only while the pointer is on it.
    if (auto* b = still<Button>(pressedNode))
        b->Pressed = b->TakesClicks() && ButtonAt(p) == b;
    auto* scroll = still<ScrollView>(scrollNode);
    if (!scroll)
        return;
    if (!dragging) {
        Vec2 moved = p - downAt;
        // Measured from the press, not from the last event, so slow movement adds up too: 3 across
        // and 4 up make 5.
        if (std::hypot(moved.x, moved.y) < DragThreshold)
            return;
        // The press became a drag: the button under it will not be clicked.
        dragging = true;
        if (auto* b = still<Button>(pressedNode))
            b->Pressed = false;
        pressedNode = nullptr;
        scroll->BeginDrag();
        // The view gets the whole way since the press, so the content does not lag behind the
        // pointer. After three moves of 4 in a line, where only the third passes the threshold,
        // Drag gets 12, not 4.
        delta = moved;
    }
    scroll->Drag(delta);
}

void Input::PointerUp(Vec2 pixel) {
    if (!held)
        return;
    Vec2 p = ToWorld(pixel);
    held = false;
    // EndDrag is called only after a BeginDrag, which is what dragging records.
    if (auto* scroll = still<ScrollView>(scrollNode); scroll && dragging)
        scroll->EndDrag();
    Button* button = still<Button>(pressedNode);
    // Cleared before the click, so whatever Click sets off finds no gesture under way.
    pressedNode = sliderNode = scrollNode = nullptr;
    dragging = false;
    if (!button)
        return;
    button->Pressed = false;
    // Letting go anywhere but on the same button cancels the click.
    if (ButtonAt(p) == button)
        button->Click();
}

// The nearest enabled view takes the notches and the search ends there, whether or not it could
// move.
void Input::Wheel(Vec2 pixel, Vec2 notches) {
    Node* n = HitTest(ToWorld(pixel));
    for (; n; n = n->Parent()) {
        if (auto* v = n->Get<ScrollView>(); v && v->Enabled()) {
            v->Wheel(notches);
            return;
        }
    }
}

void Input::Back() {
    ++backPresses;
    if (backHandler)
        backHandler();
}

// Finds the front-most enabled button marked KeyboardClick, children before their parent. It does
// not check for cover; KeyboardClick does that with a hit test.
Button* Input::findKeyboardButton(Node& n) const {
    if (!LetsInputIn(n))
        return nullptr;
    for (std::size_t i = n.ChildCount(); i-- > 0;) {
        if (Button* b = findKeyboardButton(n.Child(i)))
            return b;
    }
    Button* b = n.Get<Button>();
    return b && b->KeyboardClick && b->Enabled() ? b : nullptr;
}

void Input::KeyboardClick() {
    focus.KeysUsed();
    if (focus.Press())
        return;
    // The front screen's background, and only while it is in front: switched off, or under
    // another screen that catches the pointer, it hears nothing and no screen behind does.
    Button* b = findKeyboardButton(stage.Root());
    if (!b || !b->Usable())
        return;
    // One slid off the stage is put away, whatever the hit test finds out there.
    const Vec2 at = b->GetNode().WorldRect().Center();
    if (!stage.Root().WorldRect().Contains(at))
        return;
    // The centre may hit a child of the button, so the climb has to pass through the button
    // itself. If something outside it covers the centre, the climb misses it and nothing is
    // clicked.
    for (Node* n = HitTest(at); n; n = n->Parent()) {
        if (n == &b->GetNode()) {
            b->Click();
            return;
        }
    }
}

namespace {
bool arrow(SDL_Keycode key) {
    return key == SDLK_UP || key == SDLK_DOWN || key == SDLK_LEFT || key == SDLK_RIGHT;
}

// Gives 1 to 9 for the digits of the main row and the keypad, and 0 for every other key, the zero
// keys included. SDL numbers these keys in sequence, so SDLK_3 gives 2 + 1 = 3.
int numberOf(SDL_Keycode key) {
    if (key >= SDLK_1 && key <= SDLK_9)
        return static_cast<int>(key - SDLK_1) + 1;
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<int>(key - SDLK_KP_1) + 1;
    return 0;
}
}  // namespace

// Marks the keyboard as the source before sharing pressKey with the controller, whose mapped keys
// must not change the hints to keyboard names.
bool Input::KeyDown(SDL_Keycode key, Uint16 mods) {
    focus.FromPad(false);
    return pressKey(key, mods);
}

bool Input::pressKey(SDL_Keycode key, Uint16 mods) {
    switch (key) {
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            KeyboardClick();
            return true;
        case SDLK_UP:
            focus.Move(Focus::Direction::up);
            return true;
        case SDLK_DOWN:
            focus.Move(Focus::Direction::down);
            return true;
        case SDLK_LEFT:
            focus.Move(Focus::Direction::left);
            return true;
        case SDLK_RIGHT:
            focus.Move(Focus::Direction::right);
            return true;
        case SDLK_TAB:
            focus.Step((mods & KMOD_SHIFT) != 0);
            return true;
        case SDLK_MENU:
            // When no button is marked for the menu, the key goes on to the OnKey listeners like
            // an ordinary one.
            if (focus.PressMenu())
                return true;
            break;
        default:
            break;
    }
    focus.KeysUsed();
    // A digit that no button takes also goes on to OnKey.
    if (int n = numberOf(key); n > 0 && focus.PressNumber(n))
        return true;
    if (OnKey.Empty())
        return false;
    Key(static_cast<int>(key));
    return true;
}

bool Input::PadButton(SDL_GameControllerButton button, bool down) {
    focus.FromPad(true);
    focus.KeysUsed();
    // B answers on release, as Escape does; the rest on the press.
    if (button == SDL_CONTROLLER_BUTTON_B) {
        if (!down)
            Back();
        return !down;
    }
    if (!down)
        return false;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return pressKey(SDLK_RETURN, 0);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return pressKey(SDLK_UP, 0);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return pressKey(SDLK_DOWN, 0);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return pressKey(SDLK_LEFT, 0);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return pressKey(SDLK_RIGHT, 0);
        case SDL_CONTROLLER_BUTTON_START:
            return pressKey(SDLK_MENU, 0);
        default:
            return false;
    }
}

bool Input::PadAxis(SDL_GameControllerAxis axis, int value) {
    // The stick steps once as it leans past the threshold and again only after it has come
    // back near the middle, so holding it over does not race through the buttons.
    constexpr int lean = 16000, rest = 8000;
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY)
        return false;
    int& state = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX : stickY;
    // Between rest and lean the state stays as it is. Values of 17000, 12000 and 17000 step once;
    // with 7000 in the middle they step twice.
    if (std::abs(value) < rest) {
        state = 0;
        return false;
    }
    int side = value > 0 ? 1 : -1;
    // Only the same side is held back, so a stick thrown from -20000 straight to 20000 steps again
    // without a stop in the middle.
    if (std::abs(value) < lean || state == side)
        return false;
    state = side;
    focus.FromPad(true);
    // SDL's y grows downwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        return pressKey(side > 0 ? SDLK_RIGHT : SDLK_LEFT, 0);
    return pressKey(side > 0 ? SDLK_DOWN : SDLK_UP, 0);
}

// True means the event was used here.
bool Input::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT)
                return false;
            PointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            if (!held)
                return false;
            PointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT)
                return false;
            PointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            return true;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The view to scroll is the one under the pointer, so its position is asked of SDL.
            SDL_GetMouseState(&x, &y);
            Wheel({static_cast<float>(x), static_cast<float>(y)},
                  {e.wheel.preciseX, e.wheel.preciseY});
            return true;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // A phone's back button is no keyboard: the hints stay away there.
                if (e.key.keysym.sym == SDLK_ESCAPE) {
                    focus.FromPad(false);
                    focus.KeysUsed();
                }
                Back();
                return true;
            }
            return false;
        case SDL_KEYDOWN:
            // The phone's back button answers on release only, and shows no key hints.
            if (e.key.keysym.sym == SDLK_AC_BACK)
                return false;
            // Held arrows keep moving the focus, while a held Enter must not click again and
            // again.
            if (e.key.repeat && !arrow(e.key.keysym.sym))
                return false;
            return KeyDown(e.key.keysym.sym, e.key.keysym.mod);
        case SDL_CONTROLLERDEVICEADDED:
            // SDL gives a device index when a controller is added but an instance id when it is
            // removed, so the map is keyed by the instance id.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return false;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto found = pads.find(e.cdevice.which); found != pads.end()) {
                SDL_GameControllerClose(found->second);
                pads.erase(found);
            }
            return false;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return PadButton(static_cast<SDL_GameControllerButton>(e.cbutton.button),
                             e.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION:
            return PadAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis), e.caxis.value);
        default:
            return false;
    }
}

}  // namespace hd
