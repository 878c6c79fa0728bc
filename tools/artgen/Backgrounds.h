#pragma once
// The story backgrounds (360 × 240, "Bg/<name>") and the church floor tile.
#include <string>
#include <vector>

#include "Picture.h"

namespace hd::art {

constexpr int BgWidth = 360, BgHeight = 240;

// The names of docs/content-plan.md, church excluded.
const std::vector<std::string>& StoryBackgrounds();
Canvas StoryBackground(const std::string& name);
Canvas ChurchTile();

std::vector<Picture> BackgroundPictures();

}  // namespace hd::art
