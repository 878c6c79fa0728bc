#pragma once
// Starts a helper program (the browser opener, the desktop notifier) without a shell: the
// arguments reach it exactly as given, whatever characters they hold. Services take a
// Launcher so that tests can record what would have been started.
#include <functional>
#include <string>
#include <vector>

namespace hd {

// argv[0] is the program, looked up in PATH; true when it was started.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

// Starts the program with posix_spawnp and reaps it in the background when it exits;
// false when it could not be started (not installed, for one).
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace hd
