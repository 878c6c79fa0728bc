/*
 * Draws a node's rectangle as a plain colour, a stretched picture or a nine-sliced one, and loads
 * and measures that picture. Draw works in pixels: it converts the node's world rectangle, clips
 * it when the fill is partial, then picks the kind of drawing. Loading goes through the stage's
 * resources, so Load and LoadFrame need a stage to be found for the node and throw otherwise.
 */
#include "engine/widget/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/node/Node.h"
#include "engine/node/Stage.h"
#include "engine/render/DrawContext.h"
#include "engine/render/PictureCopies.h"
#include "engine/resource/Resources.h"

namespace hd {

namespace {
Resources& resourcesOf(const Node& node) {
    // Views are often built before they join the stage; they load through the one they
    // will join.
    Stage* stage = Stage::Of(node);
    if (stage && stage->Res)
        return *stage->Res;
    throw std::logic_error("Image: no stage to load pictures for \"" + node.Name + "\"");
}

void copy(DrawContext& c, const Sprite& s, SDL_Rect src, SDL_FRect dst) {
    // Slicing yields empty pieces whenever a border is zero or the borders use up the whole
    // rectangle; those are skipped here.
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0)
        return;
    if (c.Copies)
        c.Copies->Copy(s.Tex, src, dst);
    else
        SDL_RenderCopyF(c.Renderer, s.Tex->Handle, &src, &dst);
}

// Nine pieces: corners at their size (shrunk when the rectangle is too small), edges and
// middle stretched.
void drawSliced(DrawContext& c, const Sprite& s, SDL_FRect d, float unit) {
    float l = s.Border.Left * unit, rt = s.Border.Right * unit;
    float t = s.Border.Top * unit, b = s.Border.Bottom * unit;
    // Opposite borders shrink by one factor so they never overlap: borders of 20 and 20 in a width
    // of 30 give 30 / 40 = 0.75, so 15 each and no middle.
    float kx = (l + rt) > d.w ? d.w / (l + rt) : 1, ky = (t + b) > d.h ? d.h / (t + b) : 1;
    l *= kx, rt *= kx, t *= ky, b *= ky;
    int sl = static_cast<int>(s.Border.Left), sr = static_cast<int>(s.Border.Right);
    int st = static_cast<int>(s.Border.Top), sb = static_cast<int>(s.Border.Bottom);
    const SDL_Rect& src = s.Source;
    // Four cut positions per axis bound three spans. The source cuts keep the unscaled border in
    // texture pixels, while the target cuts below use the scaled and shrunk one.
    int sx[4] = {src.x, src.x + sl, src.x + src.w - sr, src.x + src.w};
    int sy[4] = {src.y, src.y + st, src.y + src.h - sb, src.y + src.h};
    float dx[4] = {d.x, d.x + l, d.x + d.w - rt, d.x + d.w};
    float dy[4] = {d.y, d.y + t, d.y + d.h - b, d.y + d.h};
    // Whole pixels, so that neighbouring pieces meet exactly: the renderer rounds each
    // piece on its own and would leave a hairline gap at a fractional seam.
    for (int k = 0; k < 4; ++k) {
        dx[k] = std::round(dx[k]);
        dy[k] = std::round(dy[k]);
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            copy(c, s, {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]},
                 {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
        }
    }
}
}  // namespace

Image& Image::Load(const std::string& path) {
    Picture = resourcesOf(GetNode()).LoadSprite(path);
    return *this;
}

Image& Image::LoadFrame(const std::string& path, int index) {
    Picture = resourcesOf(GetNode()).LoadFrame(path, index);
    return *this;
}

void Image::SetNativeSize() {
    if (!Picture)
        return;
    Node& n = GetNode();
    // With both anchors at one point the parent's size adds nothing, so SizeDelta is the node's
    // whole size.
    n.AnchorMax = n.AnchorMin;
    n.SizeDelta = Picture.NativeSize();
}

bool Image::Measure(LayoutSizes& sizes) {
    // Without a picture there is no size to ask for, and the sizes passed in stay untouched.
    // Otherwise only the preferred sizes are set, never the minimum.
    if (!Picture)
        return false;
    sizes.Width.Preferred = Picture.NativeSize().x;
    sizes.Height.Preferred = Picture.NativeSize().y;
    return true;
}

void Image::Draw(DrawContext& c) {
    SDL_Color m = c.Modulate(Tint);
    if (m.a == 0)
        return;
    Node& n = GetNode();
    SDL_FRect d = c.ToPixels(n.WorldRect());
    if (d.w <= 0 || d.h <= 0)
        return;
    // A fill narrows the clip and leaves the target rectangle whole, so the picture is cut off and
    // not squeezed. With a width of 200, an amount of 0.25 and the origin at the end, the clip is
    // 50 wide and starts 150 in.
    bool filling = Fill != FillMethod::none && FillAmount < 1;
    if (filling) {
        float k = std::clamp(FillAmount, 0.0f, 1.0f);
        SDL_FRect part = d;
        if (Fill == FillMethod::horizontal) {
            part.w = d.w * k;
            if (Origin == FillOrigin::end)
                part.x = d.x + d.w - part.w;
        } else {
            part.h = d.h * k;
            // Pixel y grows downwards, so starting from the bottom means moving the part down.
            if (Origin == FillOrigin::start)
                part.y = d.y + d.h - part.h;
        }
        // Leaves before PushClip; past that point nothing may return early, or the PopClip at the
        // end would be missed.
        if (part.w <= 0 || part.h <= 0)
            return;
        c.PushClip(part);
    }
    if (!Picture || !Picture.Tex->Handle) {
        // An opaque fill needs no blending, which the software renderer does per pixel.
        SDL_SetRenderDrawBlendMode(c.Renderer,
                                   m.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(c.Renderer, m.r, m.g, m.b, m.a);
        SDL_RenderFillRectF(c.Renderer, &d);
    } else {
        SDL_Texture* t = Picture.Tex->Handle;
        // The modulation stays on the texture, which other images may draw with too, so both
        // colour and alpha are set anew for each draw.
        SDL_SetTextureColorMod(t, m.r, m.g, m.b);
        SDL_SetTextureAlphaMod(t, m.a);
        if (Picture.Sliced()) {
            drawSliced(c, Picture, d, c.Unit);
        } else {
            if (PreserveAspect && Picture.Source.w > 0 && Picture.Source.h > 0) {
                // The smaller ratio fits both sides: a 100 by 50 source in a 300 by 100 target
                // gets min(3, 2) = 2, so it is drawn 200 by 100 with 50 free on either side.
                float k = std::min(d.w / Picture.Source.w, d.h / Picture.Source.h);
                float w = Picture.Source.w * k, h = Picture.Source.h * k;
                d = {d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h};
            }
            copy(c, Picture, Picture.Source, d);
        }
    }
    if (filling)
        c.PopClip();
}

}  // namespace hd
