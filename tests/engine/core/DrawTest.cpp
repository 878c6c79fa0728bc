/*
 * Checks drawing in two ways: by reading single pixels or whole frames back from the renderer, and
 * by counting the work behind them, such as prepared picture copies and text renders. The pixel
 * helper draws the scene anew at every call, so a changed tint or alpha shows without a Frame in
 * between. The counts are read after driver.Frame, which is what moves them on. Positions are in
 * scene units with y running up, while the surfaces read back have their rows running down.
 */
#include "Fixture.h"
#include "engine/node/NodeTweens.h"
#include "engine/render/Capture.h"
#include "engine/render/PictureCopies.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Text.h"

namespace hd::test {
namespace {

class Drawing : public EngineTest {
protected:
    SDL_Color pixel(Vec2 at) {
        App& app = driver.GetApp();
        app.Draw();
        SDL_Surface* s = ReadFrame(app.Renderer());
        int x = static_cast<int>(at.x * app.Unit());
        // Turns y round for the surface: with 640 rows and one pixel per unit, y = 160 becomes row
        // 640 - 160 - 1 = 479. The 1 keeps y = 0 on the last row rather than one past it.
        int y = static_cast<int>(app.ScreenPixels().y - at.y * app.Unit()) - 1;
        Uint8 r, g, b, a;
        // The pitch is in bytes and may hold padding, so a row starts at y * pitch / 4 in 32-bit
        // pixels, not at y * w.
        SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b,
                    &a);
        SDL_FreeSurface(s);
        return {r, g, b, a};
    }
};

// An opaque backdrop over the whole window stands in for the clear; anything less must not
// leave the last frame's pixels showing.
TEST_F(Drawing, TheWindowIsClearedUnlessAnOpaqueBackdropCoversIt) {
    Image& backdrop = scene().AddComponent<Image>(Color::White());
    driver.Frame();
    EXPECT_EQ(pixel({180, 320}).r, 255);
    backdrop.Tint.a = 0.5f;
    EXPECT_NEAR(pixel({180, 320}).r, 128, 2) << "a see-through backdrop over black";
    backdrop.Tint.a = 1;
    // Insets the backdrop by 320 of the 640 units at the top, so y = 480 is bare and y = 160 still
    // covered.
    scene().Stretch({0, 0, 320, 0});
    EXPECT_EQ(pixel({180, 480}).r, 0) << "the uncovered top half";
    EXPECT_EQ(pixel({180, 160}).r, 255);
}

// How many pixels of the window differ between two reads.
int differing(SDL_Surface* a, SDL_Surface* b) {
    // Both surfaces must have the same size, as the loops follow the first; the pitch is taken
    // from either one for itself.
    int n = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            n += static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x] !=
                 static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x];
        }
    }
    return n;
}

TEST_F(Drawing, APictureKeptAtAScaledSizeOrTintIsPreparedOnceAndDrawnAlike) {
    App& app = driver.GetApp();
    Node& hero = box(scene(), "Hero", {180, 320}, {96, 96});  // a 32-pixel frame, tripled
    Image& image = hero.AddComponent<Image>();
    image.LoadFrame("Hero/0", 1);
    driver.Frame();
    // A bare Draw does not count as a second frame: no copy is held after it, and the next
    // driver.Frame makes one.
    app.Draw();
    SDL_Surface* direct = ReadFrame(app.Renderer());
    EXPECT_EQ(app.Copies().Held(), 0) << "a size seen in one frame only is drawn directly";
    driver.Frame();
    EXPECT_EQ(app.Copies().Held(), 1);
    app.Draw();
    SDL_Surface* copied = ReadFrame(app.Renderer());
    // 96 is one row of the picture at one pixel per unit.
    EXPECT_LE(differing(direct, copied), 96) << "at most an edge row sampled apart";
    SDL_FreeSurface(direct);
    SDL_FreeSurface(copied);

    image.Tint = {1, 0, 0, 1};
    // The first frame meets the new tint, the second finds it again and prepares the copy.
    driver.Frame();
    driver.Frame();
    EXPECT_EQ(app.Copies().Held(), 2) << "one copy per tint";
    SDL_Color red = pixel({180, 320});
    EXPECT_GT(red.r, 0);
    EXPECT_EQ(red.g, 0) << "the copy carries the tint";

    ScaleTo(hero, 0.5f, 0.2);
    // Runs 0.1 s past the end of the scaling, so the final size stays long enough to earn a copy
    // of its own, the third.
    driver.Advance(0.3);
    EXPECT_EQ(app.Copies().Held(), 3) << "the sizes in between were drawn directly";
    hero.Destroy();
    driver.Frame();
    driver.Frame();
    EXPECT_EQ(app.Copies().Held(), 0) << "the copies go with the picture";
}

TEST_F(Drawing, TextIsRenderedAgainOnlyWhenWhatItShowsChanges) {
    Node& label = box(scene(), "Label", {180, 320}, {200, 100});
    Text& text = label.AddComponent<Text>("百日ダイス", 16);
    driver.Frame();
    EXPECT_EQ(text.Renders(), 1);
    text.Tint = {1, 0, 0, 0.5f};
    label.AnchoredPosition.x += 10;
    driver.Frame();
    label.Scale = {0.3f, 0.3f};
    driver.Frame();
    label.Scale = {0.7f, 0.7f};
    driver.Frame();
    EXPECT_EQ(text.Renders(), 1) << "colour, position and scale are applied when drawing";
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up, each applied on top of those before it. The last doubles the window
    // from 360 x 640, and with it the pixels per unit.
    Change changes[] = {
        {"words", [&] { text.Value = "ハル"; }},
        {"size", [&] { text.Size = 32; }},
        {"alignment", [&] { text.Alignment = Align::middleCenter; }},
        {"wrap width", [&] { label.SizeDelta.x = 100; }},
        {"pixels per unit", [&] { driver.Resize(720, 1280); }},
    };
    int expected = 1;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        driver.Frame();
        driver.Frame();
        // Two frames but one more render: the first takes up the change, the second must find
        // nothing to do.
        EXPECT_EQ(text.Renders(), ++expected);
    }
}

TEST_F(Drawing, TextWrapsAtSpacesOrBetweenLettersKeepingClosingMarks) {
    Node& label = box(scene(), "Label", {180, 320}, {16 * 5, 100});
    Text& text = label.AddComponent<Text>("", 16);
    driver.Layout();
    // Latin letters are half as wide as kana: six to a line of 48.
    text.Value = "one two three";
    // "one two" needs seven places with its space, one more than fit. The space at a break is
    // dropped.
    EXPECT_EQ(text.Lines(48), (std::vector<std::string>{"one", "two", "three"}));
    // Five full-width letters fit a line; a closing mark takes the letter before it down
    // rather than hang past the edge, however many marks follow each other.
    text.Value = "あいうえおかきくけこ。さ";
    EXPECT_EQ(text.Lines(16 * 5), (std::vector<std::string>{"あいうえお", "かきくけ", "こ。さ"}));
    text.Value = "あいうえおかきくけっ。";
    // The full stop would be the sixth letter, and the small っ before it may not start a line
    // either, so け comes down with both.
    EXPECT_EQ(text.Lines(16 * 5), (std::vector<std::string>{"あいうえお", "かきく", "けっ。"}));
    // Latin words keep whole with their full stop.
    text.Value = "aa bbb.";
    // "aa bbb" would fill the 48 exactly; the full stop is what no longer fits, and it takes its
    // whole word along.
    EXPECT_EQ(text.Lines(48), (std::vector<std::string>{"aa", "bbb."}));
    // Latin words inside Japanese stay whole.
    text.Value = "あいうえ(ui の層";
    // Four kana take 64 of the 80, and "(ui" needs 24 more, so the break comes before the bracket.
    EXPECT_EQ(text.Lines(16 * 5), (std::vector<std::string>{"あいうえ", "(ui の層"}));
    text.Value = "上\n\n下";
    // A width of 0 turns wrapping off: the text breaks at its newlines alone, and the empty line
    // between two of them is kept.
    EXPECT_EQ(text.Lines(0), (std::vector<std::string>{"上", "", "下"}));
}

TEST_F(Drawing, GroupsFadeTheirSubtreeAndFillAmountCutsGauges) {
    Node& bg = box(scene(), "Bg", {180, 320}, {360, 640});
    bg.AddComponent<Image>(Color::Black());
    Node& group = box(scene(), "Group", {180, 320}, {200, 200});
    auto& opacity = group.AddComponent<GroupOpacity>(0.5f);
    Node& gauge = box(group, "Gauge", {100, 100}, {200, 200});
    Image& bar = gauge.AddComponent<Image>(Color::White());
    bar.Fill = Image::FillMethod::horizontal;
    bar.FillAmount = 0.25f;
    // The gauge spans x 80..280; a quarter is filled.
    SDL_Color in = pixel({100, 320}), out = pixel({200, 320});
    // White at half opacity over black gives about 128; x = 100 lies in the filled part, 80 to
    // 130.
    EXPECT_NEAR(in.r, 128, 2);
    EXPECT_EQ(out.r, 0);
    opacity.Alpha = 0;
    EXPECT_EQ(pixel({100, 320}).r, 0);
}

TEST_F(Drawing, BlurredCaptureAndScreenshot) {
    Node& left = box(scene(), "Left", {90, 320}, {180, 640});
    left.AddComponent<Image>(Color::White());
    // Taken before the Blur node exists, so the capture holds just the white left half against the
    // clear.
    Sprite blur = driver.GetApp().CaptureBlur();
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur.Source.w, 90) << "a quarter of the 360 pixel frame";
    // Shown as an image, the hard edge at x = 180 is soft.
    Node& still = box(scene(), "Blur", {180, 320}, {360, 640});
    // Stretched over the whole scene, the capture is what the pixels below are read from.
    still.AddComponent<Image>(blur);
    SDL_Color edge = pixel({180, 320});
    EXPECT_GT(edge.r, 40);
    EXPECT_LT(edge.r, 215);
    EXPECT_EQ(pixel({20, 320}).r, 255);

    std::filesystem::path file = std::filesystem::path(HD_BINARY_DIR) / "test-data" / "blur.png";
    std::filesystem::create_directories(file.parent_path());
    // A picture left by an earlier run would let a screenshot that wrote nothing pass.
    std::filesystem::remove(file);
    EXPECT_TRUE(driver.Screenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
}

}  // namespace
}  // namespace hd::test
