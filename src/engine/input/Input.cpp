#include "engine/input/Input.h"

#include <cmath>
#include <vector>

#include "engine/node/Stage.h"
#include "engine/widget/Button.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"

namespace hd {

namespace {
// Whether the node's own groups let the pointer into its subtree.
bool passes(const Node& n) {
    for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
        auto* g = dynamic_cast<const GroupOpacity*>(&n.ComponentAt(i));
        if (g && (g->Alpha <= 0 || !g->BlocksInput))
            return false;
    }
    return true;
}

bool catches(const Node& n) {
    for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
        if (n.ComponentAt(i).CatchesPointer())
            return true;
    }
    return false;
}
}  // namespace

void Input::SetView(float u, float h) {
    unit = u > 0 ? u : 1;
    screenHeight = h;
}

Node* Input::hit(Node& n, Vec2 p) const {
    if (!n.ActiveSelf() || n.Destroyed() || !passes(n))
        return nullptr;
    bool inside = n.WorldRect().Contains(p);
    if (inside || !n.ClipChildren) {
        for (std::size_t i = n.ChildCount(); i-- > 0;) {
            if (Node* found = hit(n.Child(i), p))
                return found;
        }
    }
    return inside && catches(n) ? &n : nullptr;
}

Node* Input::HitTest(Vec2 world) const {
    return hit(stage.Root(), world);
}

Button* Input::ButtonAt(Vec2 world) const {
    Node* n = HitTest(world);
    return n ? n->GetInParent<Button>() : nullptr;
}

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
    held = true;
    downAt = lastAt = p;
    dragging = false;
    pressedNode = sliderNode = scrollNode = nullptr;
    Node* target = HitTest(p);
    if (!target)
        return;
    for (Node* n = target; n && !sliderNode && !scrollNode; n = n->Parent()) {
        if (auto* s = n->Get<Slider>(); s && s->Enabled())
            sliderNode = n;
        if (auto* v = n->Get<ScrollView>(); v && v->Enabled() && v->Scrollable)
            scrollNode = n;
    }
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
        if (std::hypot(moved.x, moved.y) < DragThreshold)
            return;
        // The press became a drag: the button under it will not be clicked.
        dragging = true;
        if (auto* b = still<Button>(pressedNode))
            b->Pressed = false;
        pressedNode = nullptr;
        scroll->BeginDrag();
        delta = moved;
    }
    scroll->Drag(delta);
}

void Input::PointerUp(Vec2 pixel) {
    if (!held)
        return;
    Vec2 p = ToWorld(pixel);
    held = false;
    if (auto* scroll = still<ScrollView>(scrollNode); scroll && dragging)
        scroll->EndDrag();
    Button* button = still<Button>(pressedNode);
    pressedNode = sliderNode = scrollNode = nullptr;
    dragging = false;
    if (!button)
        return;
    button->Pressed = false;
    if (ButtonAt(p) == button)
        button->Click();
}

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

Button* Input::findKeyboardButton(Node& n) const {
    if (!n.ActiveSelf() || n.Destroyed() || !passes(n))
        return nullptr;
    for (std::size_t i = n.ChildCount(); i-- > 0;) {
        if (Button* b = findKeyboardButton(n.Child(i)))
            return b;
    }
    Button* b = n.Get<Button>();
    return b && b->KeyboardClick && b->Enabled() ? b : nullptr;
}

void Input::KeyboardClick() {
    // The front screen's background, and only while it is in front: switched off, or under
    // another screen that catches the pointer, it hears nothing and no screen behind does.
    Button* b = findKeyboardButton(stage.Root());
    if (!b || !b->Usable())
        return;
    for (Node* n = HitTest(b->GetNode().WorldRect().Center()); n; n = n->Parent()) {
        if (n == &b->GetNode()) {
            b->Click();
            return;
        }
    }
}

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
            SDL_GetMouseState(&x, &y);
            Wheel({static_cast<float>(x), static_cast<float>(y)},
                  {e.wheel.preciseX, e.wheel.preciseY});
            return true;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                Back();
                return true;
            }
            return false;
        case SDL_KEYDOWN:
            if (e.key.repeat)
                return false;
            if (e.key.keysym.sym == SDLK_SPACE || e.key.keysym.sym == SDLK_RETURN ||
                e.key.keysym.sym == SDLK_KP_ENTER) {
                KeyboardClick();
                return true;
            }
            if (OnKey.Empty())
                return false;
            Key(static_cast<int>(e.key.keysym.sym));
            return true;
        default:
            return false;
    }
}

}  // namespace hd
