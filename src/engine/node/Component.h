#pragma once
// A piece of looks or behaviour attached to a node: an image, a text, a button, a layout
// group, a screen. The node owns its components and calls their hooks as the frame runs:
// enable, start, update, layout, size change, draw, disable, destroy.
#include "engine/Math.h"

namespace hd {

class Node;
struct DrawContext;

// What an element asks of a layout group along one axis, in layout units.
struct LayoutAxis {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
};

struct LayoutSizes {
    LayoutAxis Width;
    LayoutAxis Height;
};

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node; }
    // The node is active in the hierarchy and part of the app's stage.
    bool Enabled() const { return isEnabled; }

    // Right after the component is attached to its node (the node is reachable here).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, on the first frame the component is enabled, before its first Update: a screen
    // that is set up from code right after creation sees its setup here.
    virtual void Start() {}
    virtual void Update(double dt) { (void)dt; }
    // After the layout pass has placed every node (scroll views clamp here). Returns true
    // when it moved something, so that the pass runs again.
    virtual bool AfterLayout() { return false; }
    // The node's rectangle changed size in the last layout pass.
    virtual void OnSizeChanged() {}
    // The node is being destroyed; its children have already heard.
    virtual void OnDestroy() {}
    // Something moves on its own (inertia, a drag): the loop must not sleep.
    virtual bool NeedsFrame() const { return false; }

    // Before the node draws: a component may change the opacity the node and its children
    // draw with (a group) or the tint of the node's own components (a button).
    virtual void PrepareDraw(DrawContext& context) { (void)context; }
    virtual void Draw(DrawContext& context) { (void)context; }
    // Sizes this component asks of a parent layout group; false when it has no opinion.
    virtual bool Measure(LayoutSizes& sizes) {
        (void)sizes;
        return false;
    }
    // Whether Measure overrides what the other components said (a layout element) instead
    // of combining with it.
    virtual bool OverridesMeasure() const { return false; }
    // Just before the node is placed, with its parent's size (a content fitter sets the
    // node's own size here).
    virtual void Fit(Vec2 parentSize) { (void)parentSize; }
    // Layout groups place the node's children here, after the node itself is placed.
    virtual void Arrange() {}
    // The pointer stops at this node (an image that catches clicks, a button).
    virtual bool CatchesPointer() const { return false; }

private:
    friend class Node;
    friend class Stage;
    Node* node = nullptr;
    bool isEnabled = false;
    bool started = false;
};

}  // namespace hd
