/*
 * Runs the steps of a frame over the node tree. Each step that calls game code first collects the
 * active nodes into a list, then visits them under a Walk, because that code may free, deactivate
 * or destroy nodes still on the list. Nodes freed meanwhile land in freed, and gone must be asked
 * before such a pointer is followed. Destroyed nodes wait in doomed until Sweep.
 */
#include "engine/node/Stage.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Tweener.h"
#include "engine/node/LayoutPass.h"
#include "engine/routine/RoutineRunner.h"

namespace hd {

Stage* Stage::current = nullptr;

Stage::Stage(Tweener& tweener) : tweener(tweener), root(std::make_unique<Node>("Stage")) {
    root->stage = this;
    root->AnchorMin = {0, 0};
    root->AnchorMax = {0, 0};
    root->Pivot = {0, 0};
    current = this;
}

Stage* Stage::Of(const Node& node) {
    Stage* stage = node.GetStage();
    return stage ? stage : current;
}

Stage::~Stage() {
    // The nodes die while current still points here, because forget reads it.
    root.reset();
    if (current == this)
        current = nullptr;
}

void Stage::collect(Node& node, std::vector<Node*>& out, bool withInactive) const {
    // Leaves out the whole subtree, as children of an inactive or destroyed node do not run
    // either.
    if (!withInactive && (!node.active || node.destroyed))
        return;
    out.push_back(&node);
    for (auto& c : node.children)
        collect(*c, out, withInactive);
}

void Stage::RunRoutines(double dt) {
    std::vector<Node*> nodes;
    collect(*root, nodes, false);
    Walk walk(*this);
    for (Node* n : nodes) {
        // The list predates the routines, so an earlier one may have switched this node off.
        if (!gone(n) && n->runner && n->ActiveInHierarchy())
            n->runner->Update(dt);
    }
}

void Stage::RunUpdates(double dt) {
    std::vector<Node*> nodes;
    collect(*root, nodes, false);
    Walk walk(*this);
    for (Node* n : nodes) {
        // Goes by index and reads the size anew each time, since a component may add others to the
        // node while it runs.
        for (std::size_t i = 0; !gone(n) && i < n->components.size(); ++i) {
            Component* c = n->components[i].get();
            if (!c->isEnabled)
                continue;
            if (!c->started) {
                c->started = true;
                c->Start();
            }
            if (c->isEnabled)
                c->Update(dt);
        }
        if (!gone(n) && !n->updates.empty() && n->ActiveInHierarchy()) {
            // A callback may add or clear callbacks, or free the node; the copy keeps the loop
            // valid.
            auto copy = n->updates;
            for (auto& update : copy)
                update(dt);
        }
    }
}

void Stage::Sweep() {
    // Tearing down nodes may queue more, so batches are taken until none are left.
    while (!doomed.empty()) {
        std::vector<Node*> batch;
        batch.swap(doomed);
        // Keep only the tops of the doomed subtrees; their children go with them.
        std::vector<Node*> tops;
        // If a panel and its button are both queued, only the panel is kept; the find drops a node
        // queued twice.
        for (Node* n : batch) {
            bool covered = false;
            for (Node* p = n->parent; p && !covered; p = p->parent)
                covered = p->destroyed;
            if (!covered && std::find(tops.begin(), tops.end(), n) == tops.end())
                tops.push_back(n);
        }
        for (Node* n : tops) {
            n->teardown();
            auto owned = n->Detach();
        }
    }
}

bool Stage::Layout(Vec2 size) {
    bool changed = false;
    unsettled = true;
    // A size listener may resize other nodes, so up to three passes run. If the third still
    // changes something, unsettled stays true and NeedsFrame asks for another frame.
    for (int pass = 0; pass < 3 && unsettled; ++pass) {
        unsettled = layoutOnce(size);
        changed = changed || unsettled;
    }
    return changed;
}

Stage::Walk::Walk(Stage& stage) : stage(stage), outer(stage.walking) {
    stage.walking = true;
}

Stage::Walk::~Walk() {
    // Walks can nest: only the outermost clears freed, as its list may still hold nodes freed
    // during an inner one.
    stage.walking = outer;
    if (!outer)
        stage.freed.clear();
}

void Stage::forget(const Node* node) {
    if (current && current->walking)
        current->freed.insert(node);
}

bool Stage::layoutOnce(Vec2 size) {
    root->SizeDelta = size;
    LayoutPass pass;
    pass.Run(*root, size);
    bool moved = false;
    std::vector<Node*> nodes;
    collect(*root, nodes, false);
    Walk walk(*this);
    for (Node* n : nodes) {
        for (std::size_t i = 0; !gone(n) && i < n->components.size(); ++i) {
            if (n->components[i]->isEnabled && n->components[i]->AfterLayout())
                moved = true;
        }
    }
    // Places the nodes again after AfterLayout moved something, so the sizes compared below are up
    // to date.
    if (moved)
        pass.Run(*root, size);
    bool resized = false;
    for (Node* n : nodes) {
        if (gone(n) || n->destroyed || !n->ActiveInHierarchy() || n->lastSize == n->Size())
            continue;
        // Stored before the listeners run, so a resize they cause shows as a difference in the
        // next pass.
        n->lastSize = n->Size();
        resized = true;
        for (std::size_t i = 0; !gone(n) && i < n->components.size(); ++i) {
            if (n->components[i]->isEnabled)
                n->components[i]->OnSizeChanged();
        }
        if (gone(n))
            continue;
        auto copy = n->sizeListeners;
        for (auto& listener : copy)
            listener();
    }
    return resized || moved;
}

bool Stage::NeedsFrame() const {
    // Sizes still moving after the last pass (a size listener that resizes): lay out again.
    if (!doomed.empty() || unsettled)
        return true;
    std::vector<Node*> nodes;
    collect(*root, nodes, false);
    for (Node* n : nodes) {
        if (!n->updates.empty())
            return true;
        for (auto& c : n->components) {
            if (c->isEnabled && (!c->started || c->NeedsFrame()))
                return true;
        }
    }
    return false;
}

double Stage::NextDue() const {
    double due = std::numeric_limits<double>::infinity();
    std::vector<Node*> nodes;
    collect(*root, nodes, false);
    for (Node* n : nodes) {
        if (n->runner && !n->runner->Empty())
            due = std::min(due, n->runner->NextDue());
    }
    return due;
}

}  // namespace hd
