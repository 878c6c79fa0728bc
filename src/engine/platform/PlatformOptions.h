#pragma once
// The desktop's stand-ins for phone facts, set from the command line: `--scale 2.75` (the
// display density), `--safe-area 0,66,0,66` (covered edges in pixels: left, top, right,
// bottom, to try notched layouts) and `--ad-fail prepare|play|skip` (the simulated
// advertisement's outcome).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/platform/SimulatedRewardedVideo.h"
#include "engine/platform/SystemInfo.h"

namespace hd {

struct PlatformOptions {
    std::optional<float> Scale;
    PixelInsets SafeAreaInsets;
    AdFailure AdFail = AdFailure::none;
    // Where the notification schedule is kept (the save folder).
    std::filesystem::path SaveDir = ".";
    std::string ApplicationId = DesktopSystemInfo::kApplicationId;
};

// Takes the options above out of args (as "--scale 2" or "--scale=2"), leaving the rest.
// A bad value throws std::invalid_argument naming the option and the value.
PlatformOptions TakePlatformOptions(std::vector<std::string>& args);

}  // namespace hd
