#pragma once
// A viewport that shows part of a larger content node and moves it when dragged, with
// inertia after release and the content kept inside the view (clamped). The content is an
// ordinary child: screens may move its anchored position themselves, and any move, by a
// drag or by code, raises OnValueChanged with the normalised position after layout
// (0..1 on each axis: x = 0 shows the left end, y = 0 shows the bottom end).
#include "engine/node/Component.h"
#include "engine/Rect.h"
#include "engine/Signal.h"

namespace hd {

class ScrollView : public Component {
public:
    Node* Content = nullptr;
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    // Share of the speed kept after one second of coasting.
    float DecelerationRate = 0.135f;
    bool Clamped = true;
    // Dragging and wheel scrolling; off while, say, a lottery rolls.
    bool Scrollable = true;
    Signal<Vec2> OnValueChanged;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool Dragging() const { return dragging; }

    // The input's drag, in stage units.
    void BeginDrag();
    void Drag(Vec2 worldDelta);
    void EndDrag();
    // A wheel turn moves the content by this many units per notch.
    void Wheel(Vec2 notches);

    void Awake() override;
    void Update(double dt) override;
    bool AfterLayout() override;
    bool NeedsFrame() const override;
    bool CatchesPointer() const override { return true; }

private:
    // The content's and the view's rectangles in the view's own space.
    Rect contentBounds() const;
    Rect viewBounds() const;
    // How far the content must move to sit inside the view (zero when it does).
    Vec2 overshoot(Vec2 extra = {}) const;
    void moveContent(Vec2 delta);

    Vec2 velocity;
    Vec2 frameDelta;
    Vec2 unplaced;
    Rect lastContent;
    Rect lastView;
    bool reported = false;
    bool dragging = false;
};

}  // namespace hd
