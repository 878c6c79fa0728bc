/*
 * Builds the parts from which the stats panel's rows are put together. A line sets the width and
 * height of its children itself, so the parts state their sizes through a LayoutElement. AddGauge
 * makes a track with the fill as its child and returns the fill, and MarkGauge relies on that when
 * it goes back up to the track. High contrast is read at each call, so parts already built do not
 * follow a later change of the setting.
 */
#include "run/drawer/DrawerLook.h"

#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "ui/AccessLook.h"
#include "ui/ContrastMarks.h"
#include "ui/Skin.h"

namespace hd::drawer {

Node& AddLine(Node& parent, const std::string& name, float height) {
    Node& line = parent.Add(name);
    line.AddComponent<LayoutElement>().PreferredHeight = height;
    auto& row = line.AddComponent<HorizontalLayout>();
    row.Spacing = 6;
    row.ChildAlignment = Align::middleLeft;
    row.ControlChildWidth = row.ControlChildHeight = true;
    return line;
}

Text& AddLineLabel(Node& line, const std::string& name, float size, Align align) {
    Text& text = skin::AddLabel(line, name, size, skin::Ink, align);
    text.Wrap = false;
    return text;
}

Image& AddArrow(Node& line) {
    Node& node = line.Add("Arrow");
    auto& size = node.AddComponent<LayoutElement>();
    size.PreferredWidth = size.PreferredHeight = ArrowSize;
    Image& arrow = node.AddComponent<Image>();
    arrow.Load("UI/arrow_down");
    arrow.Tint = skin::SoftInk;
    arrow.PreserveAspect = true;
    // The arrow is only a picture; a tap on it is left to the button of the row it sits in.
    arrow.CatchClicks = false;
    return arrow;
}

Image& AddGauge(Node& parent, const std::string& name, Color tint) {
    Node& track = parent.Add(name);
    auto& size = track.AddComponent<LayoutElement>();
    size.PreferredHeight = GaugeHeight;
    // The track claims the width that the other parts of its line leave over.
    size.FlexibleWidth = 1;
    Image& back = track.AddComponent<Image>();
    back.Load("UI/gauge_track");
    back.CatchClicks = false;
    Node& fillNode = track.Add("Fill");
    // The fill covers the whole track, and FillAmount alone decides how much of it shows; it stays
    // empty until the caller sets a value.
    fillNode.Stretch();
    Image& fill = fillNode.AddComponent<Image>();
    fill.Load("UI/gauge");
    fill.Tint = tint;
    fill.Fill = Image::FillMethod::horizontal;
    fill.FillAmount = 0;
    fill.CatchClicks = false;
    // The gauge's colour names its ability; high contrast also draws its edge.
    if (AccessLook::Current().HighContrast)
        contrast::AddOutline(track, 1);
    return fill;
}

void MarkGauge(Image& gauge, const std::string& letter, Color tint) {
    // Only for an image that AddGauge returned, since the parent is used without a check.
    if (AccessLook::Current().HighContrast)
        contrast::AddBadge(*gauge.GetNode().Parent(), letter, tint, {0, 0.5f}, {0, 0});
}

void MarkRow(Node& line, const std::string& letter, Color tint) {
    if (AccessLook::Current().HighContrast)
        contrast::AddBadge(line, letter, tint, {1, 0.5f}, {-10, 0});
}

// The switch has no default, so a compiler can warn about a spec without a colour; a value outside
// the enum falls through to the accent colour.
Color SpecColor(SpecType type) {
    switch (type) {
        case SpecType::visual:
            return Color::Rgba8(0xE0, 0x6A, 0x9A);
        case SpecType::body:
            return Color::Rgba8(0xE0, 0x60, 0x3A);
        case SpecType::intel:
            return Color::Rgba8(0x3A, 0x78, 0xE0);
        case SpecType::luck:
            return Color::Rgba8(0x4A, 0xA8, 0x4A);
    }
    return skin::Accent;
}

}  // namespace hd::drawer
