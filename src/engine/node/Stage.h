#pragma once
// The root of the node tree and the steps of a frame that walk it: routines, per-frame
// updates, the safe point where destroyed nodes go, the layout pass, and the questions the
// main loop asks before it sleeps. It also carries what nodes and widgets need of the app
// (the tweener, the pictures, the sound, the device), so that they never reach up to it.
// The app owns one and fills it in; tests may build one bare.
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/node/Node.h"

namespace hd {

class AudioSystem;
class Platform;
class Resources;
class Tweener;

class Stage {
public:
    explicit Stage(Tweener& tweener);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // What widgets need to measure and draw: the pictures and fonts, and how many pixels
    // one layout unit has. The app sets both.
    Resources* Res = nullptr;
    float Unit = 1;
    // How much larger than their own size texts are drawn, for players who read better
    // with big letters (1 to 1.5). A text in a box too small for it grows only as far as
    // the box allows.
    float TextScale = 1;
    // The sound and the device's services, for the screens; null on a bare stage.
    AudioSystem* Audio = nullptr;
    hd::Platform* Device = nullptr;

    // The stage being run (the app's), or null.
    static Stage* Current() { return current; }
    // The stage a node is on or, for a view built before it joins the stage, the one it
    // will join; null without any.
    static Stage* Of(const Node& node);

    Node& Root() { return *root; }
    Tweener& Tweens() { return tweener; }

    // Steps every routine of the active nodes by dt.
    void RunRoutines(double dt);
    // Starts new components and runs component updates and per-frame callbacks.
    void RunUpdates(double dt);
    // The safe point: nodes destroyed during the frame leave the tree here.
    void Sweep();
    // Places every node for a stage of the given size in layout units, then tells the
    // nodes whose size changed. Returns whether anything changed size.
    bool Layout(Vec2 size);

    // Something must run next frame: a per-frame callback, a moving widget, a destroy.
    bool NeedsFrame() const;
    // Seconds until some routine wants to run (0: next frame; infinity: none).
    double NextDue() const;

    Node* FindTag(std::string_view tag) { return root->FindTag(tag); }

private:
    friend class Node;
    void queueDestroy(Node* node) { doomed.push_back(node); }
    // While the stage walks a list of nodes and calls game code, a node that code frees
    // at once (detached and dropped) is remembered, so the walk skips it.
    struct Walk {
        explicit Walk(Stage& stage);
        ~Walk();
        Stage& stage;
        bool outer;
    };
    static void forget(const Node* node);
    bool gone(const Node* node) const { return freed.count(node) != 0; }
    void collect(Node& node, std::vector<Node*>& out, bool withInactive) const;
    bool layoutOnce(Vec2 size);

    // The stage being run, for nodes that die outside any frame and must still kill their
    // tweens, and for views built before they join it. One app, so one stage, at a time.
    static Stage* current;

    Tweener& tweener;
    std::unique_ptr<Node> root;
    std::vector<Node*> doomed;
    bool unsettled = false;
    bool walking = false;
    std::unordered_set<const Node*> freed;
};

}  // namespace hd
