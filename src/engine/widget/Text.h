#pragma once
// A UTF-8 text in one font and size, aligned in the node's rectangle and wrapped at its
// width (at spaces, else between any two letters, keeping closing marks such as 。 and 」
// on the line before). The text is drawn to a texture only when what it shows changes:
// its words, font, size, wrap width or alignment; the colour is applied when drawing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Component.h"
#include "engine/resource/Resources.h"
#include "engine/widget/Align.h"

namespace hd {

class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string value, float size = 16, Color tint = Color::White())
        : Value(std::move(value)), Size(size), Tint(tint) {}

    std::string Value;
    std::string Font = Resources::DefaultFont;
    // Height of the font in layout units.
    float Size = 16;
    Color Tint = Color::White();
    Align Alignment = Align::upperLeft;
    bool Wrap = true;
    // Distance between lines, in multiples of the font's line height.
    float LineSpacing = 1;
    bool CatchClicks = false;

    void Draw(DrawContext& context) override;
    bool Measure(LayoutSizes& sizes) override;
    bool CatchesPointer() const override { return CatchClicks; }

    // How many times the text has been drawn to a texture (tests check the cache with it).
    int Renders() const { return renders; }
    // The lines as wrapped at the given width in layout units (0: no wrapping).
    std::vector<std::string> Lines(float width);
    // The font's height as drawn, in layout units: Size grown by the stage's text scale as
    // far as the node's box lets the words fit (never below Size).
    float DrawnSize();
    // The words' extent as drawn in the node's box, in layout units before the node's
    // scale: the widest wrapped line and the height of the lines down to the last one's
    // letters (the font's leading below them left out).
    Vec2 LaidOutSize();

private:
    struct Key {
        std::string value, font;
        int pixels = 0, wrap = 0;
        Align align = Align::upperLeft;
        float spacing = 1;
        bool operator==(const Key&) const = default;
    };
    struct FitKey {
        std::string value, font;
        float size = 0, unit = 0, scale = 0, spacing = 1;
        Vec2 box;
        bool wrap = true;
        bool operator==(const FitKey&) const = default;
    };
    std::shared_ptr<TTF_Font> font(float unit, float scale);
    std::shared_ptr<TTF_Font> fontAt(int pixels);
    std::vector<std::string> lines(TTF_Font* f, int wrapPixels) const;
    // The extent in pixels of the words in font f (the one last loaded) wrapped at
    // wrapPixels (0: none).
    Vec2 extent(TTF_Font* f, int wrapPixels) const;
    // The text scale this text is drawn at for the given unit (see DrawnSize).
    float fitScale(float unit);
    float stageScale() const;
    void render(DrawContext& c, const Key& key);

    std::shared_ptr<TTF_Font> fontHandle;
    std::string fontPath;
    int fontPixels = 0;
    Key cached;
    std::optional<Key> measuredKey;
    float measuredUnit = 0;
    float measuredWidth = 0;
    float measuredHeight = 0;
    std::shared_ptr<Texture> texture;
    int renders = 0;
    std::optional<FitKey> fitKey;
    float fitted = 1;
};

}  // namespace hd
