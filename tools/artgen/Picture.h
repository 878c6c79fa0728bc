#pragma once
// One picture the generator makes: its resource path below data/ (no extension), its
// pixels and, for sheets and nine-slice pieces, the sidecar that tells the engine how
// to cut it (docs/content-plan.md).
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace hd::art {

struct Picture {
    std::string Path;  // "Hero/0"
    Canvas Image;
    std::optional<std::string> Sidecar;  // JSON text of Path.sheet.json
};

// Sidecar of a grid sheet with frames of w × h in reading order.
std::string GridSidecar(int w, int h, int count = -1);
// Sidecar of a single nine-slice picture with border [l, t, r, b].
std::string BorderSidecar(int w, int h, int l, int t, int r, int b);

// Lays frames out in a grid of the given number of columns.
Canvas PackGrid(const std::vector<Canvas>& frames, int columns);
// Frame i of a grid sheet (the inverse of PackGrid).
Canvas GridFrame(const Canvas& sheet, int w, int h, int index);

}  // namespace hd::art
