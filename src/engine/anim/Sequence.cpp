/*
 * Runs children along one timeline. The building calls funnel through add, which claims a child
 * and stretches the duration; starting sorts the children, and seek then moves the cursor from
 * boundary to boundary, bringing each child to its own local time. IdleTime measures from that
 * same cursor.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace hd {

Sequence::Sequence() : Tween(0) {
    // The default outQuad would bend the children's timing; linear keeps their seconds real.
    SetEase(Ease::linear);
}

void Sequence::add(double at, TweenPtr tween) {
    if (!tween) {
        throw std::invalid_argument("Sequence: null tween");
    }
    if (started()) {
        throw std::logic_error("Sequence: children are added before it plays");
    }
    if (tween->started() || tween->nested || !tween->IsPlaying()) {
        throw std::logic_error("Sequence: a child must be fresh, not already playing elsewhere");
    }
    tween->nested = true;
    at = std::max(0.0, at);
    // The span is read once, so a child's delay must be set before it is added. With a duration of
    // 0.6, inserting a 0.4 s child at 0.5 gives 0.9, where the next append begins.
    setDuration(std::max(Duration(), at + tween->Span()));
    children.push_back({at, std::move(tween)});
}

Sequence& Sequence::Append(TweenPtr tween) {
    // Taken before add stretches the duration, so that a following Join gets this child's start
    // and not its end.
    lastStart = Duration();
    add(lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    add(lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(double at, TweenPtr tween) {
    add(at, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    return Append(std::make_shared<Interval>(seconds));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Append(std::make_shared<CallbackTween>(std::move(callback)));
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    return Insert(at, std::make_shared<CallbackTween>(std::move(callback)));
}

bool Sequence::Touches(const void* key) const {
    if (Tween::Touches(key)) {
        return true;
    }
    return std::any_of(children.begin(), children.end(),
                       [key](const Child& child) { return child.tween->Touches(key); });
}

double Sequence::IdleTime() const {
    if (!IsPlaying()) {
        return std::numeric_limits<double>::infinity();
    }
    double local = played() - Delay();
    if (local < 0) {
        return -local;
    }
    if (!started() || ease() != Ease::linear) {
        return 0;  // an eased timeline is not worth predicting
    }
    // Until its end (its completion), or the next child's start, or a child's own change.
    double idle = std::max(0.0, Duration() - cursor);
    for (const Child& child : children) {
        if (!child.tween->IsPlaying()) {
            continue;
        }
        if (child.at > cursor) {
            idle = std::min(idle, child.at - cursor);
        } else {
            // A running child was last stepped to the cursor, so its own idle time counts from the
            // same moment.
            idle = std::min(idle, child.tween->IdleTime());
        }
    }
    return idle;
}

void Sequence::start() {
    // Timeline order; children placed at the same time keep the order they were added in.
    std::stable_sort(children.begin(), children.end(),
                     [](const Child& a, const Child& b) { return a.at < b.at; });
    cursor = 0;
}

double Sequence::nextBoundary(double after, double limit) const {
    double next = limit;
    for (const Child& child : children) {
        for (double b :
             {child.at, child.at + child.tween->Delay(), child.at + child.tween->Span()}) {
            // Strictly after the cursor, or the walk would never advance. Children at 0 lasting
            // 0.3 and at 0.2 lasting 0.4, stepped from 0 to 0.6, give slices ending at 0.2, 0.3
            // and 0.6.
            if (b > after && b < next) {
                next = b;
            }
        }
    }
    return next;
}

void Sequence::seek(double local) {
    if (ease() != Ease::linear && Duration() > 0) {
        local = ApplyEase(ease(), local / Duration()) * Duration();
    }
    if (local < cursor) {
        return;  // sequences only play forward
    }
    auto keepAlive = weak_from_this().lock();
    // Walk the timeline in slices between the children's start and end times, so that with
    // a large step the children still start and end in timeline order.
    while (true) {
        double next = nextBoundary(cursor, local);
        for (Child& child : children) {
            // Sorted by start time, so the children after this one have not begun either.
            if (child.at > next) {
                break;
            }
            if (!child.tween->IsPlaying()) {
                continue;
            }
            // Passed down before the step, since a child finishing in it decides by this flag
            // whether its completion callback runs.
            child.tween->isQuiet = quiet();
            child.tween->advanceTo(next - child.at);
            if (!IsPlaying()) {
                return;  // killed by a callback
            }
        }
        cursor = next;
        if (next >= local) {
            break;
        }
    }
}

void Sequence::onKill() {
    for (Child& child : children) {
        // Children already over ignore this; the others tell their watchers, so a routine waiting
        // on a nested tween is released too.
        child.tween->Kill();
    }
}

}  // namespace hd
