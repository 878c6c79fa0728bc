#pragma once
// A node of the interface tree: a named rectangle anchored in its parent, children drawn in
// order on top of it, and components that give it looks and behaviour. Layout units have y
// pointing up; the layout pass turns the anchors into a rectangle every frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/node/Component.h"

namespace hd {

class Routine;
class RoutineRunner;
class Stage;
class Tweener;

class Node {
public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string Name;
    std::string Tag;

    // The rectangle, as anchors in the parent (0..1 on each axis), a pivot in the node
    // (0..1), the pivot's offset from the anchors and the size beyond the anchors' span.
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition{};
    Vec2 SizeDelta{100, 100};
    // Scales the node and its children around the pivot; layout does not see it.
    Vec2 Scale{1, 1};
    // Children are drawn and hit only inside this node's rectangle (scroll viewports).
    bool ClipChildren = false;
    // Survives scene changes (the back-key listener); it is moved to the stage's top level.
    bool KeepAcrossScenes = false;

    // Anchor helpers for building views from code.
    Node& SetAnchors(Vec2 min, Vec2 max);
    // Fills the parent, inset by margin.
    Node& Stretch(Insets margin = {});
    // A fixed size at a point anchor: the anchors and pivot at `at`, offset by position.
    Node& Place(Vec2 at, Vec2 position, Vec2 size);
    Node& SetSize(Vec2 size);

    // Tree. Children are owned; the last child is drawn on top.
    Node* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.size(); }
    Node& Child(std::size_t index) const { return *children.at(index); }
    Node& AddChild(std::unique_ptr<Node> child);
    Node& Add(std::string name);
    // Takes the node out of its parent; the caller owns it now.
    std::unique_ptr<Node> Detach();
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // "Panel/OK": children by name, one level per segment, from this node.
    Node* Find(std::string_view path) const;
    // The first node in this subtree (this one included) with the tag, in tree order.
    Node* FindTag(std::string_view tag);
    std::string Path() const;

    // A node is shown, updated and clickable only while it and all its parents are active.
    void SetActive(bool active);
    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const;

    // Removes the node and its children at the next safe point of the frame (at once when
    // the node is not on a stage). Its tweens are killed at once, its routines stopped
    // then; from now on it is neither drawn nor clicked.
    void Destroy();
    bool Destroyed() const { return destroyed; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParent() const {
        for (const Node* n = this; n; n = n->parent) {
            if (T* t = n->Get<T>())
                return t;
        }
        return nullptr;
    }
    // This node first, then its subtree in tree order (inactive nodes included).
    template <class T>
    T* GetInChildren() const {
        if (T* t = Get<T>())
            return t;
        for (auto& c : children) {
            if (T* t = c->template GetInChildren<T>())
                return t;
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components.at(index); }

    // Geometry from the last layout pass: the rectangle in the parent's space, its size, and
    // where it lies in stage units (y up, after every scale).
    Rect LocalRect() const { return rect; }
    Vec2 Size() const { return rect.Size(); }
    Rect WorldRect() const;
    Vec2 WorldScale() const { return worldScale; }
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;

    // Runs every frame while the node is active (the loop stays awake while any is set).
    void OnUpdate(std::function<void(double)> callback);
    void ClearUpdates() { updates.clear(); }
    // Runs after a layout pass that changed the node's size (and after the first one).
    void OnSizeChanged(std::function<void()> callback);

    // Routines run while the node is active and stop when it is destroyed.
    RoutineRunner& Routines();
    void StartRoutine(Routine routine);
    bool HasRoutines() const { return runner != nullptr; }

    // The stage this node is on, or null while it is detached.
    Stage* GetStage() const;
    // Unique to this node for the whole run: a later node at the same address has another.
    std::uint64_t Serial() const { return serial; }

private:
    friend class Stage;
    friend class LayoutPass;

    void attach(std::unique_ptr<Component> component);
    void refreshEnabled();
    void teardown();
    void killTweens(Tweener& tweens);
    Node* findChild(std::string_view name) const;

    Node* parent = nullptr;
    Stage* stage = nullptr;  // set on the stage's root only
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::function<void(double)>> updates;
    std::vector<std::function<void()>> sizeListeners;
    std::unique_ptr<RoutineRunner> runner;
    std::uint64_t serial;
    bool active = true;
    bool destroyed = false;
    bool tornDown = false;

    // Written by the layout pass.
    Rect rect;
    Vec2 worldOrigin;
    Vec2 worldScale{1, 1};
    LayoutSizes measured;
    bool hasMeasure = false;
    Vec2 lastSize{-1, -1};
};

}  // namespace hd
