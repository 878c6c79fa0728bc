/*
 * Keeps SDL's window minimising as a stored action, which MoveToBack runs if one is set.
 */
#include "engine/platform/AppTask.h"

#include <SDL.h>

namespace hd {

DesktopAppTask::DesktopAppTask(SDL_Window* window) {
    minimise = [window] {
        if (window != nullptr) {
            SDL_MinimizeWindow(window);
        }
    };
}

void DesktopAppTask::MoveToBack() {
    if (minimise) {
        minimise();
    }
}

}  // namespace hd
