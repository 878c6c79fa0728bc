#pragma once
// An event a widget raises (a click, a value change) and any number of listeners hear.
// Listeners may be added or the signal cleared while it is being raised: the raise works
// on a copy, so a click handler can safely rebind its own button.
#include <functional>
#include <vector>

namespace hd {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { listeners.push_back(std::move(listener)); }
    void Clear() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }
    void Invoke(Args... args) const {
        auto copy = listeners;
        for (auto& listener : copy) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace hd
