#pragma once
// The pieces the stats panel's rows share: a line of parts side by side, labels that fit
// it, the open-and-close arrow, the gauge over its track, and each spec's colour.
#include <string>

#include "engine/Math.h"
#include "engine/widget/Align.h"
#include "model/Enums.h"

namespace hd {

class Image;
class Node;
class Text;

namespace drawer {

inline constexpr float ArrowSize = 20;
inline constexpr float GaugeHeight = 10;

// A row of the given height in a column, laying its children left to right, centred.
Node& AddLine(Node& parent, const std::string& name, float height);
Text& AddLineLabel(Node& line, const std::string& name, float size, Align align);
Image& AddArrow(Node& line);
// The gauge's track with its fill, which is returned (fill amount 0..1, from the left).
Image& AddGauge(Node& parent, const std::string& name, Color tint);
// Under high contrast, the letter of what the gauge counts on its left end, on tint.
void MarkGauge(Image& gauge, const std::string& letter, Color tint);
// Under high contrast, a row's letter at its right end (the hearts, the money).
void MarkRow(Node& line, const std::string& letter, Color tint);
Color SpecColor(SpecType type);

}  // namespace drawer
}  // namespace hd
