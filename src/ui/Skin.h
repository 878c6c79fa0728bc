#pragma once
// The look the interface frame's boxes share: the palette, and small builders for the
// pieces every modal is made of (the dimming scrim, the nine-slice box, labels and the
// two kinds of answer button). Screens build their templates from these so that every
// box of the game looks like one family.
#include <string>

#include "engine/Math.h"
#include "engine/node/Node.h"
#include "engine/widget/Align.h"

namespace hd {

class Button;
class Focus;
class Image;
class Text;
class VerticalLayout;

namespace skin {

// Warm paper and ink, with one accent for the answer that goes ahead.
inline constexpr Color Ink = Color::Rgba8(0x3B, 0x2A, 0x22);
inline constexpr Color SoftInk = Color::Rgba8(0x6E, 0x57, 0x4A);
inline constexpr Color Paper = Color::Rgba8(0xFF, 0xF8, 0xEC);
inline constexpr Color Accent = Color::Rgba8(0xE0, 0x60, 0x3A);
inline constexpr Color Quiet = Color::Rgba8(0xE9, 0xDF, 0xD0);
inline constexpr Color OnAccent = Color::Rgba8(0xFF, 0xFF, 0xFF);
// How much of the scrim picture shows when fully faded in (the picture has its own
// darkness).
inline constexpr float ScrimAlpha = 1;

inline constexpr float TitleSize = 20;
inline constexpr float BodySize = 15;
inline constexpr float ButtonSize = 16;
inline constexpr float ButtonHeight = 44;

// A full-screen dimming veil that swallows clicks to what lies below.
Image& AddScrim(Node& parent, const std::string& name = "Scrim");
// A nine-slice box ("UI/dialog" or "UI/panel") that passes clicks on to its parent.
Image& AddBox(Node& parent, const std::string& name, const std::string& picture);
Text& AddLabel(Node& parent, const std::string& name, float size, Color tint, Align align);

// A scrolling column in view (a clipping scroll view over it): its content, named name,
// hangs from the top, grows with its rows and lays them out full width.
Node& AddScrollColumn(Node& view, const std::string& name, Insets padding, float spacing);

// Lets row's words decide its height, never below minHeight: its children stack full width
// inside padding, centred, so larger letters grow the row instead of shrinking in it.
VerticalLayout& AddWordColumn(Node& row, Insets padding, float minHeight);

enum class ButtonKind { primary, secondary };
// A "UI/button" with a centred label in its child "Label".
Button& AddButton(Node& parent, const std::string& name, ButtonKind kind);

// The keyboard's focus ring and its number badges in ink, which shows on paper and on
// the accent alike.
void StyleFocus(Focus& focus);

}  // namespace skin
}  // namespace hd
