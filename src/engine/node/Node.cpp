/*
 * Keeps the node tree, in which a parent owns its children and a node its components. Adding,
 * detaching, activating and destroying go through refreshEnabled, which tells components when
 * their state flips: they are enabled while the node and its ancestors are active and not
 * destroyed and the topmost one has a stage. Destroying a node on a stage switches it off at once
 * and queues it there, while a child in a tree without a stage is freed immediately. World
 * positions come from the last layout pass.
 */
#include "engine/node/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/Tweener.h"
#include "engine/node/Stage.h"
#include "engine/routine/RoutineRunner.h"

namespace hd {

Node::Node(std::string name) : Name(std::move(name)) {
    static std::uint64_t made = 0;
    // Serials start at 1, which leaves 0 for no node, and a node built at a freed one's address
    // still gets a different number.
    serial = ++made;
}

Node::~Node() {
    // A parent's teardown has already reached its children by the time their destructors run; the
    // flag keeps their hooks from being called twice.
    if (!tornDown) {
        teardown();
    }
    Stage::forget(this);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    AnchorMin = min;
    AnchorMax = max;
    return *this;
}

Node& Node::Stretch(Insets m) {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    Pivot = {0.5f, 0.5f};
    // Margins of 10 left and 30 right in a parent 200 wide give a size delta of -40 and a position
    // of -10: the node spans 10 to 170.
    SizeDelta = {-(m.Left + m.Right), -(m.Top + m.Bottom)};
    AnchoredPosition = {(m.Left - m.Right) / 2, (m.Bottom - m.Top) / 2};
    return *this;
}

Node& Node::Place(Vec2 at, Vec2 position, Vec2 size) {
    // One point serves as both anchors and the pivot, so {1, 1} with position {0, 0} puts the
    // node's top right corner on its parent's.
    AnchorMin = AnchorMax = Pivot = at;
    AnchoredPosition = position;
    SizeDelta = size;
    return *this;
}

Node& Node::SetSize(Vec2 size) {
    SizeDelta = size;
    return *this;
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    if (!child)
        throw std::invalid_argument("Node::AddChild: no node");
    if (child->parent)
        throw std::invalid_argument("Node::AddChild: node already has a parent");
    // Taken before the move below empties the pointer; the node itself stays at the same address.
    Node& ref = *child;
    child->parent = this;
    children.push_back(std::move(child));
    ref.refreshEnabled();
    return ref;
}

Node& Node::Add(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent)
        return nullptr;
    auto& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
    // Moved out before the erase, which would otherwise free the node. The caller becomes the
    // owner, and dropping the result destroys the node.
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    parent = nullptr;
    refreshEnabled();
    return self;
}

void Node::SetParent(Node& newParent) {
    // Walking up from the new parent finds this node if it would end up inside its own subtree.
    for (Node* n = &newParent; n; n = n->parent) {
        if (n == this)
            throw std::invalid_argument("Node::SetParent: a node cannot hold itself");
    }
    if (parent == &newParent) {
        SetAsLastSibling();
        return;
    }
    // Enabled components hear OnDisable on the way out and OnEnable again if the new place is
    // live. The node needs a parent already, since Detach gives null without one and AddChild
    // throws on that.
    newParent.AddChild(Detach());
}

int Node::SiblingIndex() const {
    if (!parent)
        return 0;
    auto& list = parent->children;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent)
        return;
    auto& list = parent->children;
    int from = SiblingIndex();
    // The index counts positions after the node is taken out: in A, B, C, moving A to 1 gives B,
    // A, C. Values out of range are clamped, which SetAsLastSibling relies on.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Node* Node::findChild(std::string_view name) const {
    for (auto& c : children) {
        if (!c->destroyed && c->Name == name)
            return c.get();
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (at && !path.empty()) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments stay on the same node, so "a//b" finds what "a/b" does. Among children of
        // equal name only the first is followed.
        at = head.empty() ? at : at->findChild(head);
    }
    return const_cast<Node*>(at);
}

Node* Node::FindTag(std::string_view tag) {
    if (destroyed)
        return nullptr;
    if (Tag == tag)
        return this;
    for (auto& c : children) {
        if (Node* found = c->FindTag(tag))
            return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    // The node holding the stage is left out: OK in Menu under that root reads "Menu/OK".
    if (!parent || parent->stage)
        return Name;
    return parent->Path() + "/" + Name;
}

void Node::SetActive(bool value) {
    if (active == value)
        return;
    active = value;
    refreshEnabled();
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent) {
        if (!n->active || n->destroyed)
            return false;
    }
    return true;
}

Stage* Node::GetStage() const {
    const Node* n = this;
    while (n->parent)
        n = n->parent;
    return n->stage;
}

void Node::Destroy() {
    if (destroyed)
        return;
    bool underDoomed = false;
    for (Node* n = parent; n; n = n->parent)
        underDoomed = underDoomed || n->destroyed;
    // Marked before refreshEnabled runs, which then finds the whole subtree inactive and disables
    // it.
    destroyed = true;
    if (underDoomed)
        return;  // goes with the ancestor already on its way out
    Stage* s = GetStage();
    refreshEnabled();
    if (s) {
        // The tweens step before the safe point: stopped now, no callback of theirs runs
        // on a node already gone.
        killTweens(s->Tweens());
        s->queueDestroy(this);
    } else if (parent) {
        // Freed as this scope ends, so nothing after it may touch the node. A node with neither
        // stage nor parent is only marked and stays with its owner.
        auto self = Detach();  // dies here, with its children
    }
}

void Node::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before Awake, which may already use the node; OnEnable can follow only after Awake has
    // returned.
    c->node = this;
    components.push_back(std::move(component));
    c->Awake();
    refreshEnabled();
}

void Node::refreshEnabled() {
    bool on = ActiveInHierarchy() && GetStage() != nullptr;
    // Indexed loops, because a hook may attach components or children and so reallocate these
    // lists.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->isEnabled == on)
            continue;
        // Stored before the hook is called, so that a hook leading back here does not trigger
        // itself again.
        c->isEnabled = on;
        if (on) {
            c->OnEnable();
        } else {
            c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->refreshEnabled();
    }
}

void Node::killTweens(Tweener& tweens) {
    for (auto& c : children)
        c->killTweens(tweens);
    for (auto& c : components)
        tweens.KillTarget(c.get());
    tweens.KillTarget(this);
}

// Children first, so that a screen's OnDestroy still finds its parent whole.
void Node::teardown() {
    tornDown = true;
    for (auto& c : children) {
        if (!c->tornDown)
            c->teardown();
    }
    // A detached node no longer reaches a stage through its parents, so the current one is asked
    // to drop its tweens.
    Stage* s = Stage::current;
    for (auto& c : components) {
        if (c->isEnabled) {
            c->isEnabled = false;
            c->OnDisable();
        }
        c->OnDestroy();
        if (s)
            s->Tweens().KillTarget(c.get());
    }
    if (runner)
        runner->StopAll();
    if (s)
        s->Tweens().KillTarget(this);
}

Rect Node::WorldRect() const {
    Vec2 o = worldOrigin;
    return {o.x, o.y, rect.W * worldScale.x, rect.H * worldScale.y};
}

Vec2 Node::ToWorld(Vec2 local) const {
    return {worldOrigin.x + local.x * worldScale.x, worldOrigin.y + local.y * worldScale.y};
}

Vec2 Node::ToLocal(Vec2 world) const {
    // A scale of zero is treated as 1, which avoids dividing by zero.
    float sx = worldScale.x == 0 ? 1 : worldScale.x;
    float sy = worldScale.y == 0 ? 1 : worldScale.y;
    return {(world.x - worldOrigin.x) / sx, (world.y - worldOrigin.y) / sy};
}

void Node::OnUpdate(std::function<void(double)> callback) {
    updates.push_back(std::move(callback));
}

void Node::OnSizeChanged(std::function<void()> callback) {
    sizeListeners.push_back(std::move(callback));
}

RoutineRunner& Node::Routines() {
    // Created on first use; teardown therefore checks for a runner before stopping it.
    if (!runner)
        runner = std::make_unique<RoutineRunner>();
    return *runner;
}

void Node::StartRoutine(Routine routine) {
    Routines().Start(std::move(routine));
}

}  // namespace hd
