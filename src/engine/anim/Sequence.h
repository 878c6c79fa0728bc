#pragma once
// A timeline of tweens: each child is placed at a start time (append puts it after
// everything so far, join beside the last appended one, insert at a given time), and the
// sequence lasts until its last child ends. Children are driven by time in order, and a
// large step never skips one: it is still started, brought to its end and stopped, so
// every callback runs, in the order of the timeline.
#include <functional>
#include <vector>

#include "engine/anim/Tween.h"

namespace hd {

class Sequence : public Tween {
public:
    Sequence();

    // Children must be added before the sequence starts, and must not have started.
    Sequence& Append(TweenPtr tween);
    // Starts with the last appended child; the longer of the two decides when the next
    // append begins (the shorter is padded).
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(double at, TweenPtr tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

    bool Empty() const { return children.empty(); }
    bool Touches(const void* key) const override;
    double IdleTime() const override;

protected:
    void start() override;
    void update(double) override {}
    void seek(double local) override;
    void onKill() override;

private:
    struct Child {
        double at;
        TweenPtr tween;
    };
    void add(double at, TweenPtr tween);
    double nextBoundary(double after, double limit) const;

    std::vector<Child> children;
    double lastStart = 0;
    double cursor = 0;
};

}  // namespace hd
