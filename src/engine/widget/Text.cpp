#include "engine/widget/Text.h"

#include <cmath>
#include <string_view>

#include "engine/node/Node.h"
#include "engine/node/Stage.h"
#include "engine/render/DrawContext.h"
#include "engine/render/PictureCopies.h"

namespace hd {

namespace {
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1;
}

// Byte offset of the first `count` letters of s.
std::size_t letters(std::string_view s, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count && at < s.size(); ++i)
        at += utf8Length(s[at]);
    return std::min(at, s.size());
}

// Byte offset of the letter that ends just before at.
std::size_t letterBefore(std::string_view s, std::size_t at) {
    std::size_t prev = at - 1;
    while (prev > 0 && (static_cast<unsigned char>(s[prev]) & 0xC0) == 0x80)
        --prev;
    return prev;
}

// Marks that must not begin a line.
bool closing(std::string_view s) {
    static const char* marks[] = {"。", "、", "」", "』", "）", "！", "？", "ー", "…", "っ",
                                  "ゃ", "ゅ", "ょ", ".",  ",",  "!",  "?",  ")",  "ッ"};
    for (const char* m : marks) {
        if (s.starts_with(m))
            return true;
    }
    return false;
}
bool wide(unsigned char c) {
    return c >= 0x80;
}

// The last place at or before cut where a line may break: at a space, or next to a wide
// letter (kana, kanji), never inside a latin word. A word longer than the line is cut.
std::size_t breakBefore(std::string_view s, std::size_t cut) {
    if (cut >= s.size() || s[cut] == ' ')
        return cut;
    std::size_t at = cut;
    while (at > 0) {
        std::size_t prev = letterBefore(s, at);
        unsigned char before = s[prev], after = s[at];
        if (after == ' ' || before == ' ' || wide(before) || wide(after))
            return at == 0 ? cut : at;
        at = prev;
    }
    return cut;
}
}  // namespace

std::shared_ptr<TTF_Font> Text::font(float unit, float scale) {
    return fontAt(std::max(1, static_cast<int>(std::lround(Size * scale * unit))));
}

std::shared_ptr<TTF_Font> Text::fontAt(int pixels) {
    if (fontHandle && fontPath == Font && fontPixels == pixels)
        return fontHandle;
    Stage* stage = GetNode().GetStage();
    if (!stage || !stage->Res)
        return nullptr;
    fontPath = Font;
    fontPixels = pixels;
    fontHandle = stage->Res->LoadFont(Font, pixels);
    return fontHandle;
}

std::vector<std::string> Text::lines(TTF_Font* f, int wrapPixels) const {
    std::vector<std::string> out;
    std::string_view all = Value;
    while (true) {
        auto newline = all.find('\n');
        std::string_view rest = all.substr(0, newline);
        if (rest.empty())
            out.emplace_back();
        while (!rest.empty()) {
            int extent = 0, count = 0;
            if (wrapPixels <= 0 ||
                TTF_MeasureUTF8(f, std::string(rest).c_str(), wrapPixels, &extent, &count) != 0) {
                out.emplace_back(rest);
                break;
            }
            std::size_t cut = letters(rest, std::max(count, 1));
            if (cut >= rest.size()) {
                out.emplace_back(rest);
                break;
            }
            cut = breakBefore(rest, cut);
            // A closing mark never begins a line: the letter before it goes down with it,
            // so that the line keeps inside its width. Only a line that would be left
            // empty lets the mark hang past the edge instead.
            std::size_t pushed = cut;
            while (pushed > 0 && pushed < rest.size() && closing(rest.substr(pushed)))
                pushed = breakBefore(rest, letterBefore(rest, pushed));
            if (pushed > 0)
                cut = pushed;
            while (cut < rest.size() && closing(rest.substr(cut)))
                cut += utf8Length(rest[cut]);
            std::string_view line = rest.substr(0, cut);
            while (!line.empty() && line.back() == ' ')
                line.remove_suffix(1);
            out.emplace_back(line);
            rest = rest.substr(cut);
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
        }
        if (newline == std::string_view::npos)
            break;
        all = all.substr(newline + 1);
    }
    return out;
}

std::vector<std::string> Text::Lines(float width) {
    Stage* stage = GetNode().GetStage();
    float unit = stage ? stage->Unit : 1;
    auto f = font(unit, fitScale(unit));
    if (!f)
        return {Value};
    return lines(f.get(), Wrap && width > 0 ? static_cast<int>(width * unit) : 0);
}

Vec2 Text::extent(TTF_Font* f, int wrapPixels) const {
    auto rows = lines(f, wrapPixels);
    int widest = 0;
    for (const std::string& row : rows) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, row.c_str(), &w, &h);
        widest = std::max(widest, w);
    }
    float skip = std::lround(TTF_FontLineSkip(f) * LineSpacing);
    // The letters' own height on the last line, without the font's leading under it.
    return {static_cast<float>(widest), (rows.size() - 1) * skip + static_cast<float>(fontPixels)};
}

float Text::stageScale() const {
    Stage* stage = GetNode().GetStage();
    return stage ? std::max(1.0f, stage->TextScale) : 1;
}

float Text::fitScale(float unit) {
    float most = stageScale();
    if (most <= 1)
        return 1;
    Vec2 box = GetNode().Size();
    FitKey key{Value, Font, Size, unit, most, LineSpacing, box, Wrap};
    if (fitKey && *fitKey == key)
        return fitted;
    // The largest step that fits the box; a side of no size (a label placed at a point)
    // holds any extent. The smallest step is the text's own size, which the screen fits.
    constexpr float step = 0.05f;
    fitted = 1;
    int wrap = Wrap && box.x > 0 ? static_cast<int>(box.x * unit) : 0;
    for (float s = most; s > 1 + step / 2; s -= step) {
        auto f = font(unit, s);
        if (!f)
            break;
        Vec2 e = extent(f.get(), wrap);
        bool fitsWide = box.x <= 0 || e.x <= box.x * unit + 1;
        bool fitsHigh = box.y <= 0 || e.y <= box.y * unit + 1;
        if (fitsWide && fitsHigh) {
            fitted = s;
            break;
        }
    }
    fitKey = key;
    return fitted;
}

float Text::DrawnSize() {
    Stage* stage = GetNode().GetStage();
    return Size * fitScale(stage ? stage->Unit : 1);
}

Vec2 Text::LaidOutSize() {
    Stage* stage = GetNode().GetStage();
    if (!stage || !stage->Res)
        return {};
    float unit = stage->Unit;
    auto f = font(unit, fitScale(unit));
    if (!f || Value.empty())
        return {};
    float width = GetNode().Size().x;
    Vec2 e = extent(f.get(), Wrap && width > 0 ? static_cast<int>(width * unit) : 0);
    return {e.x / unit, e.y / unit};
}

bool Text::Measure(LayoutSizes& sizes) {
    Stage* stage = GetNode().GetStage();
    if (!stage || !stage->Res)
        return false;
    float unit = stage->Unit;
    // A box that follows its words grows with the whole text scale.
    auto f = font(unit, stageScale());
    if (!f)
        return false;
    float width = GetNode().Size().x;
    int wrap = Wrap && width > 0 ? static_cast<int>(width * unit) : 0;
    // Layout asks every frame; shaping the words again each time costs more than the
    // whole rest of the frame, so the answer is kept until what it depends on changes.
    Key key{Value, Font, fontPixels, wrap, Align::upperLeft, LineSpacing};
    if (!(measuredKey && *measuredKey == key && measuredUnit == unit)) {
        int widest = 0;
        for (const std::string& line : lines(f.get(), 0)) {
            int w = 0, h = 0;
            TTF_SizeUTF8(f.get(), line.c_str(), &w, &h);
            widest = std::max(widest, w);
        }
        auto wrapped = lines(f.get(), wrap);
        float lineHeight = TTF_FontLineSkip(f.get()) * LineSpacing;
        float height = (wrapped.size() - 1) * lineHeight + TTF_FontHeight(f.get());
        measuredKey = key;
        measuredUnit = unit;
        measuredWidth = widest / unit;
        measuredHeight = height / unit;
    }
    sizes.Width.Preferred = measuredWidth;
    sizes.Height.Preferred = measuredHeight;
    return true;
}

void Text::render(DrawContext& c, const Key& key) {
    texture.reset();
    cached = key;
    ++renders;
    auto f = fontAt(key.pixels);
    if (!f || key.value.empty())
        return;
    auto rows = lines(f.get(), key.wrap);
    int skip = static_cast<int>(std::lround(TTF_FontLineSkip(f.get()) * key.spacing));
    std::vector<SDL_Surface*> parts;
    int width = 1;
    for (const std::string& row : rows) {
        SDL_Surface* s = row.empty()
                             ? nullptr
                             : TTF_RenderUTF8_Blended(f.get(), row.c_str(), {255, 255, 255, 255});
        parts.push_back(s);
        if (s)
            width = std::max(width, s->w);
    }
    int height = static_cast<int>((rows.size() - 1) * skip) + TTF_FontHeight(f.get());
    SDL_Surface* all =
        SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i])
            continue;
        SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
        SDL_Rect at{static_cast<int>((width - parts[i]->w) * AlignX(key.align)),
                    static_cast<int>(i) * skip, parts[i]->w, parts[i]->h};
        SDL_BlitSurface(parts[i], nullptr, all, &at);
        SDL_FreeSurface(parts[i]);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(c.Renderer, all);
    SDL_FreeSurface(all);
    if (!t)
        return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    texture = std::make_shared<Texture>(t, width, height);
}

void Text::Draw(DrawContext& c) {
    SDL_Color m = c.Modulate(Tint);
    Node& n = GetNode();
    SDL_FRect box = c.ToPixels(n.WorldRect());
    int pixels = std::max(1, static_cast<int>(std::lround(Size * fitScale(c.Unit) * c.Unit)));
    Key key{Value, Font, pixels,
            // Unscaled, so that a scale tween never renders the text again.
            Wrap ? static_cast<int>(n.Size().x * c.Unit) : 0, Alignment, LineSpacing};
    if (!(key == cached) || renders == 0)
        render(c, key);
    if (!fontHandle && !Value.empty() && c.Res && m.a > 0) {
        // The font is missing (already reported): show where the words should be.
        Sprite checker = c.Res->Placeholder();
        if (checker.Tex->Handle)
            SDL_RenderCopyF(c.Renderer, checker.Tex->Handle, nullptr, &box);
        return;
    }
    if (!texture || m.a == 0)
        return;
    SDL_SetTextureColorMod(texture->Handle, m.r, m.g, m.b);
    SDL_SetTextureAlphaMod(texture->Handle, m.a);
    Vec2 scale = n.WorldScale();
    float w = texture->Width * scale.x, h = texture->Height * scale.y;
    SDL_FRect d{box.x + (box.w - w) * AlignX(Alignment), box.y + (box.h - h) * AlignY(Alignment), w,
                h};
    if (c.Copies)
        c.Copies->Copy(texture, {0, 0, texture->Width, texture->Height}, d);
    else
        SDL_RenderCopyF(c.Renderer, texture->Handle, nullptr, &d);
}

}  // namespace hd
