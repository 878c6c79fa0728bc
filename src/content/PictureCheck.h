#pragma once
// The pictures the screens pick by ID: each hero's walking sheet and portrait, and a
// frame for every relic, candy, skill, rarity and die face in the shared sheets. Sizes
// come from the PNG header and the sheet's sidecar (NAME.sheet.json), so no picture is
// decoded and no SDL is needed.
#include <optional>
#include <string>
#include <utility>

#include "content/ContentReport.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"

namespace hd {

// Width and height from a PNG's header; nothing when the bytes are no PNG.
std::optional<std::pair<int, int>> PngSize(const std::string& bytes);

// The frames a sidecar cuts from a picture of width × height, as the engine cuts them
// (a grid in reading order or a list of rectangles, then "count"); one without a
// sidecar. Throws std::runtime_error for a sidecar the engine would refuse.
int SheetFrames(const std::optional<std::string>& sidecar, int width, int height);

void CheckPictures(const Level& level, const ResourceReader& reader, ContentReport& report);

}  // namespace hd
