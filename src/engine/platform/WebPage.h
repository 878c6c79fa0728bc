#pragma once
// The game's page in a browser: the services of the device as a web page offers them
// (links in a new tab, the browser's language, the canvas with the screen's safe area,
// the simulated advertisement on the page's timers; no notices, no background), and the
// page's own facts the game's entry needs. Built only for the browser.
#include <memory>

#include "engine/platform/Display.h"
#include "engine/platform/PlatformOptions.h"

struct SDL_Window;

namespace hd {

class Platform;

namespace web {

std::unique_ptr<Platform> MakePlatform(const PlatformOptions& options, SDL_Window* window);

// The page's visible size in CSS pixels, what the game's canvas fills.
PixelSize PageSize();
// The safe-area insets the page's CSS reports (env(safe-area-inset-*)), in CSS pixels.
PixelInsets SafeAreaInsets();
// Copies the save folder into the browser's database (IndexedDB); a copy still running
// gets one more after it, so the last write always lands.
void FlushSaves();
// Starts the page again once the saves are in the database: the game's way to close.
void ReloadPage();

}  // namespace web
}  // namespace hd
