#pragma once
// Sends the game to the background when the back key finds nothing left to close: the
// game is not quit, only put away. On the desktop that minimises the window.
#include <functional>

struct SDL_Window;

namespace hd {

class AppTask {
public:
    virtual ~AppTask() = default;
    virtual void MoveToBack() = 0;
};

class DesktopAppTask : public AppTask {
public:
    // Minimises the window (nothing without one).
    explicit DesktopAppTask(SDL_Window* window);
    // Runs the given action instead, for tests and for apps with their own window handling.
    explicit DesktopAppTask(std::function<void()> minimise) : minimise(std::move(minimise)) {}
    void MoveToBack() override;

private:
    std::function<void()> minimise;
};

}  // namespace hd
