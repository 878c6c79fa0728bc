#pragma once
// The folder of the player's saves: the --save-dir option, else the environment
// variable HUNDRED_DAYS_SAVE_DIR, else $XDG_DATA_HOME/hundred-days, else
// ~/.local/share/hundred-days.
#include <filesystem>
#include <optional>

namespace hd {

std::filesystem::path ResolveSaveDir(const std::optional<std::filesystem::path>& fromCommandLine);

}  // namespace hd
