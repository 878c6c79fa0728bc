/*
 * Moves a content node inside a clipped view by dragging, wheel, coasting or a set position. Each
 * way computes a shift in the view's own space and passes it to moveContent, with overshoot
 * correcting it first where the view is clamped. Layout rectangles lag behind such moves, so
 * unplaced carries the difference until AfterLayout clears it. AfterLayout also pulls the content
 * back within the ends and reports changes, while Update turns drag movement into speed and lets
 * it run out.
 */
#include "engine/widget/ScrollView.h"

#include <cmath>

#include "engine/node/Node.h"

namespace hd {

void ScrollView::Awake() {
    GetNode().ClipChildren = true;
}

Rect ScrollView::viewBounds() const {
    Vec2 s = GetNode().Size();
    return {0, 0, s.x, s.y};
}

Rect ScrollView::contentBounds() const {
    if (!Content)
        return viewBounds();
    Node& view = GetNode();
    Rect w = Content->WorldRect();
    Vec2 a = view.ToLocal(w.Min()), b = view.ToLocal(w.Max());
    // The rectangles are from the last layout; moves since then count too.
    return {a.x + unplaced.x, a.y + unplaced.y, b.x - a.x, b.y - a.y};
}

// Returns the shift that brings the content back within the ends once extra is applied, or zero if
// it already fits. With a view from 0 to 100 and content from -150 to 50, the top falls short by
// 50, so y is 50. An axis that does not scroll gives zero.
Vec2 ScrollView::overshoot(Vec2 extra) const {
    Rect v = viewBounds(), c = contentBounds();
    c.X += extra.x;
    c.Y += extra.y;
    // Content smaller than the view is treated as view-sized around its pivot.
    Vec2 pivot = Content ? Content->Pivot : Vec2{0.5f, 0.5f};
    if (c.W < v.W) {
        // Content 60 high in a view of 100 with its pivot at the top is extended 40 downwards, so
        // it rests against the top edge.
        c.X -= (v.W - c.W) * pivot.x;
        c.W = v.W;
    }
    if (c.H < v.H) {
        c.Y -= (v.H - c.H) * pivot.y;
        c.H = v.H;
    }
    Vec2 o;
    if (c.X > v.X)
        o.x = v.X - c.X;
    else if (c.Right() < v.Right())
        o.x = v.Right() - c.Right();
    if (c.Y > v.Y)
        o.y = v.Y - c.Y;
    else if (c.Top() < v.Top())
        o.y = v.Top() - c.Top();
    if (!Horizontal)
        o.x = 0;
    if (!Vertical)
        o.y = 0;
    return o;
}

Vec2 ScrollView::NormalizedPosition() const {
    Rect v = viewBounds(), c = contentBounds();
    // Gives 0 when the content's lower edge meets the view's and 1 at the other end: with 100
    // hidden and the content starting at -25, the result is 0.25. With nothing hidden the division
    // is avoided.
    auto axis = [](float viewMin, float contentMin, float hidden) {
        if (hidden <= 0)
            return viewMin > contentMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / hidden;
    };
    return {axis(v.X, c.X, c.W - v.W), axis(v.Y, c.Y, c.H - v.H)};
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    if (!Content)
        return;
    Rect v = viewBounds(), c = contentBounds();
    // Inverts NormalizedPosition: the target start of the content less its present one. The
    // position is not limited here; a clamped view is corrected in AfterLayout.
    Vec2 delta{(v.X - (c.W - v.W) * p.x) - c.X, (v.Y - (c.H - v.H) * p.y) - c.Y};
    if (!Horizontal)
        delta.x = 0;
    if (!Vertical)
        delta.y = 0;
    moveContent(delta);
}

void ScrollView::moveContent(Vec2 localDelta) {
    if (!Content)
        return;
    // Recorded in view space before the conversion, so that several moves within one frame each
    // see the ones before.
    unplaced = unplaced + localDelta;
    // From the view's space to the content's parent space (the same unless scaled).
    Vec2 vs = GetNode().WorldScale();
    Node* parent = Content->Parent();
    Vec2 ps = parent ? parent->WorldScale() : Vec2{1, 1};
    Content->AnchoredPosition.x += ps.x == 0 ? 0 : localDelta.x * vs.x / ps.x;
    Content->AnchoredPosition.y += ps.y == 0 ? 0 : localDelta.y * vs.y / ps.y;
}

void ScrollView::BeginDrag() {
    if (!Scrollable)
        return;
    dragging = true;
    // Taking hold of the list stops any coasting.
    velocity = {};
    frameDelta = {};
}

void ScrollView::Drag(Vec2 worldDelta) {
    if (!dragging || !Content)
        return;
    Vec2 s = GetNode().WorldScale();
    Vec2 d{Horizontal && s.x != 0 ? worldDelta.x / s.x : 0,
           Vertical && s.y != 0 ? worldDelta.y / s.y : 0};
    if (Clamped) {
        // Never past the ends while the finger holds it.
        Vec2 o = overshoot(d);
        d = d + o;
    }
    moveContent(d);
    // Adds up the movement after clamping, so pulling against an end builds no speed.
    frameDelta = frameDelta + d;
}

void ScrollView::EndDrag() {
    dragging = false;
    // Without inertia the list stops where the finger leaves it.
    if (!Inertia)
        velocity = {};
}

void ScrollView::Wheel(Vec2 notches) {
    if (!Scrollable || !Content)
        return;
    velocity = {};
    Vec2 d{Horizontal ? -notches.x * 40 : 0, Vertical ? -notches.y * 40 : 0};
    // A view that scrolls only sideways also follows an ordinary vertical wheel, with the sign
    // turned so that wheeling up leads to the start.
    if (!Vertical && Horizontal && notches.x == 0)
        d.x = notches.y * 40;
    if (Clamped)
        d = d + overshoot(d);
    moveContent(d);
}

void ScrollView::Update(double dt) {
    if (dt <= 0)
        return;
    float t = static_cast<float>(dt);
    if (dragging) {
        Vec2 now{frameDelta.x / t, frameDelta.y / t};
        // Blends towards the latest speed, by about a sixth at 60 frames a second and fully from
        // 0.1 seconds on. Holding still before letting go thus lets the speed die down.
        float k = std::min(1.0f, t * 10);
        velocity = velocity + (now - velocity) * k;
        frameDelta = {};
        return;
    }
    if (!Inertia) {
        // A speed left over would keep the loop awake for nothing.
        velocity = {};
        return;
    }
    if (velocity.x == 0 && velocity.y == 0)
        return;
    // The rate is what remains after one second, so the slowing does not depend on the frame rate:
    // 0.25 over half a second keeps 0.5.
    float keep = std::pow(DecelerationRate, t);
    velocity = velocity * keep;
    // The power never reaches zero by itself; cutting off small speeds lets NeedsFrame turn false.
    if (std::abs(velocity.x) < 1)
        velocity.x = 0;
    if (std::abs(velocity.y) < 1)
        velocity.y = 0;
    Vec2 d = velocity * t;
    if (Clamped) {
        Vec2 o = overshoot(d);
        if (o.x != 0)
            velocity.x = 0;
        if (o.y != 0)
            velocity.y = 0;
        d = d + o;
    }
    moveContent(d);
}

bool ScrollView::AfterLayout() {
    // The rectangles are fresh now, so this must come before any bounds are read, or earlier moves
    // would count twice.
    unplaced = {};
    if (!Content)
        return false;
    if (Clamped) {
        Vec2 o = overshoot();
        if (std::abs(o.x) > 0.001f || std::abs(o.y) > 0.001f) {
            moveContent(o);
            return true;  // placed again, then reported from the next pass
        }
    }
    Rect c = contentBounds(), v = viewBounds();
    // The first pass always reports; later ones only when the content or the view has changed.
    if (reported && c == lastContent && v == lastView)
        return false;
    reported = true;
    lastContent = c;
    lastView = v;
    OnValueChanged.Invoke(NormalizedPosition());
    return false;
}

bool ScrollView::NeedsFrame() const {
    return dragging || velocity.x != 0 || velocity.y != 0;
}

}  // namespace hd
