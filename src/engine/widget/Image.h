#pragma once
// Shows a sprite stretched over the node's rectangle, tinted by a colour with alpha; with
// no sprite it fills the rectangle with the colour (panels, curtains, veils). A sprite with
// a border is nine-sliced. A fill method shows only part of the picture, for gauges.
#include <string>

#include "engine/node/Component.h"
#include "engine/resource/Sprite.h"

namespace hd {

class Image : public Component {
public:
    enum class FillMethod { none, horizontal, vertical };
    // Where the fill starts: from the left or bottom, or from the right or top.
    enum class FillOrigin { start, end };

    Image() = default;
    explicit Image(Sprite sprite, Color tint = Color::White())
        : Picture(std::move(sprite)), Tint(tint) {}
    explicit Image(Color tint) : Tint(tint) {}

    Sprite Picture;
    Color Tint = Color::White();
    FillMethod Fill = FillMethod::none;
    FillOrigin Origin = FillOrigin::start;
    float FillAmount = 1;
    // Fits the picture inside the rectangle without stretching it.
    bool PreserveAspect = false;
    // Clicks stop here instead of reaching what lies below.
    bool CatchClicks = true;

    // Loads the sprite by path, or one frame of a sheet.
    Image& Load(const std::string& path);
    Image& LoadFrame(const std::string& path, int index);
    // Sizes the node to the picture at one pixel per unit.
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    bool Measure(LayoutSizes& sizes) override;
    bool CatchesPointer() const override { return CatchClicks; }
};

}  // namespace hd
