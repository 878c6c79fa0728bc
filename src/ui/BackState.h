#pragma once
// The back key's stack of close actions, one for the whole app. Whatever can be closed
// with the back key pushes the action that closes it when it opens, and pops it exactly
// once on its way out; the back key runs the action on top without removing it.
#include <functional>
#include <vector>

namespace hd {

class BackState {
public:
    using Action = std::function<void()>;

    // The one stack every screen and the back-key listener share; it outlives scenes.
    static BackState& Shared();

    // Returns a token that names this entry for Remove.
    std::size_t Push(Action action);
    // Removes the top action; nothing when empty.
    void Pop();
    // Removes the entry pushed with token wherever it stands; nothing when it is gone.
    // Returns whether it was there.
    bool Remove(std::size_t token);
    // Runs the top action and leaves it there: that action's close path pops it.
    void Invoke();
    // Drops every action, when a scene is left for another.
    void Clear();
    bool Empty() const { return stack.empty(); }
    std::size_t Size() const { return stack.size(); }

private:
    struct Entry {
        std::size_t Token;
        Action Run;
    };
    std::vector<Entry> stack;
    std::size_t nextToken = 1;
};

}  // namespace hd
