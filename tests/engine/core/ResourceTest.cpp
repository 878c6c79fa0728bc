/*
 * Writes known pictures and sidecars to disk, runs a Headless app over that folder, and checks
 * both what Resources hands out and which colours reach the drawn frame. The fixture writes its
 * files before it builds the driver; a test then adds nodes under the app's root and reads single
 * pixels back. The SheetFile tests need no disk or app: they pass JSON text and a picture size
 * straight to the parser.
 */
#include "engine/resource/Resources.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/headless/Headless.h"
#include "engine/render/Capture.h"
#include "engine/resource/SheetFile.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace hd::test {
namespace {

// A data folder of its own with a 4 x 2 picture: a red and a blue square of 2 x 2.
class Pictures : public ::testing::Test {
protected:
    // One folder per test: ctest runs the tests of this fixture side by side.
    Pictures()
        : dir(std::filesystem::path(HD_BINARY_DIR) / "test-data" / "pictures" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        // Creates the parents too and accepts a folder left by an earlier run, whose files are
        // then written over.
        std::filesystem::create_directories(dir / "Sheet");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        IMG_SavePNG(s, (dir / "Sheet/pair.png").c_str());
        // The same picture under a second name, so that only the sidecar can make it fail.
        IMG_SavePNG(s, (dir / "Sheet/broken.png").c_str());
        SDL_FreeSurface(s);
        // A 6 x 6 panel with a border of 2: red corners, green edges, a blue middle.
        SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 32, SDL_PIXELFORMAT_RGBA32);
        // A null rectangle fills the whole surface; the middle and corners are painted over it,
        // which leaves the edges green.
        SDL_FillRect(p, nullptr, SDL_MapRGBA(p->format, 0, 255, 0, 255));
        SDL_Rect middle{2, 2, 2, 2};
        SDL_FillRect(p, &middle, SDL_MapRGBA(p->format, 0, 0, 255, 255));
        for (SDL_Rect c : {SDL_Rect{0, 0, 2, 2}, SDL_Rect{4, 0, 2, 2}, SDL_Rect{0, 4, 2, 2},
                           SDL_Rect{4, 4, 2, 2}})
            SDL_FillRect(p, &c, SDL_MapRGBA(p->format, 255, 0, 0, 255));
        IMG_SavePNG(p, (dir / "Sheet/panel.png").c_str());
        SDL_FreeSurface(p);
        // The unnamed stream closes at the end of its statement, so the text is on disk before the
        // driver starts.
        std::ofstream(dir / "Sheet/panel.sheet.json") << R"({"border": [2, 2, 2, 2]})";
        std::ofstream(dir / "Sheet/pair.sheet.json") << R"({"frame_width": 2, "frame_height": 2})";
        std::ofstream(dir / "Sheet/broken.sheet.json") << R"({"frame_width": 2})";
        driver = std::make_unique<Headless>(dir);
    }
    Resources& res() { return driver->GetApp().Res(); }
    // The colour drawn at a point of the stage.
    SDL_Color pixel(Vec2 at) {
        // Draws a fresh frame on each call, so changes made to nodes since the last one are seen.
        App& app = driver->GetApp();
        app.Draw();
        SDL_Surface* s = ReadFrame(app.Renderer());
        // Stage y points up while surface rows count down, hence the subtraction. At a Unit of 2,
        // y = 100 lies 200 pixels above the bottom. The point must have y above 0, as 0 gives the
        // row after the last.
        int x = static_cast<int>(at.x * app.Unit());
        int y = static_cast<int>(app.ScreenPixels().y - at.y * app.Unit());
        Uint8 r, g, b, a;
        // The pitch is in bytes and may include padding, so pitch / 4 rather than the width is the
        // step between rows of 4-byte pixels.
        SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b,
                    &a);
        SDL_FreeSurface(s);
        return {r, g, b, a};
    }
    Node& imageNode(const std::string& name) {
        Node& n = driver->GetApp().Root().Add(name);
        n.Place({0, 0}, {100, 100}, {64, 64});
        n.Pivot = {0.5f, 0.5f};  // x and y from 68 to 132
        return n;
    }

    std::filesystem::path dir;
    std::unique_ptr<Headless> driver;
};

TEST_F(Pictures, SheetFramesComeInReadingOrderAndAreShared) {
    // Frames of 2 x 2 in a 4 x 2 picture make two columns and one row, so frame 1 starts at x = 2.
    auto sheet = res().LoadSheet("Sheet/pair");
    ASSERT_EQ(sheet->Count(), 2u);
    EXPECT_EQ(sheet->Frames[1].Source.x, 2);
    // The second handle is a temporary that dies with this statement, so sheet is again the only
    // holder when it is reset below.
    EXPECT_EQ(res().LoadSheet("Sheet/pair"), sheet);
    EXPECT_EQ(res().LivePictures(), 1u);
    sheet.reset();
    EXPECT_EQ(res().LivePictures(), 0u) << "released when the last holder goes";

    Node& n = imageNode("Blue");
    n.AddComponent<Image>().LoadFrame("Sheet/pair", 1);
    SDL_Color c = pixel({100, 100});
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.r, 0);
}

TEST_F(Pictures, MissingPicturesAreReportedOnceAndDrawnAsAChecker) {
    Node& n = imageNode("Missing");
    Image& image = n.AddComponent<Image>();
    // Loaded twice on purpose: the second miss must not add a second report.
    image.Load("Hero/99");
    image.Load("Hero/99");
    EXPECT_TRUE(image.Picture.Placeholder);
    EXPECT_EQ(res().Reported().size(), 1u);
    EXPECT_EQ(*res().Reported().begin(), "Hero/99");
    // The checker's upper-left square is magenta, the one beside it black.
    SDL_Color a = pixel({70, 130}), b = pixel({130, 130});
    EXPECT_EQ((std::vector<int>{a.r, a.g, a.b}), (std::vector<int>{255, 0, 255}));
    EXPECT_EQ((std::vector<int>{b.r, b.g, b.b}), (std::vector<int>{0, 0, 0}));

    // Past the end of a sheet, and a broken sidecar, are missing too.
    EXPECT_TRUE(res().LoadFrame("Sheet/pair", 2).Placeholder);
    EXPECT_TRUE(res().LoadFrame("Sheet/broken", 0).Placeholder);
    // A frame past the end is reported with # and its index; a sheet that cannot be read is
    // reported by its name alone.
    EXPECT_TRUE(res().Reported().count("Sheet/pair#2"));
    EXPECT_TRUE(res().Reported().count("Sheet/broken"));

    // This data folder has no fonts: a text shows the checker where its words would be.
    n.SetActive(false);
    // The Missing node fills this same square with the same checker, so it is hidden first;
    // otherwise the pixel would be magenta even if the text drew nothing.
    imageNode("Words").AddComponent<Text>("百日", 16);
    SDL_Color w = pixel({70, 130});
    EXPECT_EQ((std::vector<int>{w.r, w.g, w.b}), (std::vector<int>{255, 0, 255}));
    EXPECT_TRUE(res().Reported().count(Resources::DefaultFont));

    // Strict turns a miss into an exception. Both names are new to this test, so neither has been
    // reported before.
    res().Strict = true;
    EXPECT_THROW(res().LoadSprite("Hero/100"), ResourceMissing);
    EXPECT_THROW(res().LoadFont("fonts/None", 16), ResourceMissing);
}

TEST_F(Pictures, ABorderedPictureIsNineSliced) {
    Image& image = imageNode("Panel").AddComponent<Image>();
    image.Load("Sheet/panel");
    ASSERT_TRUE(image.Picture.Sliced());
    // 64 units wide from 68: corners stay 2 units, edges and middle stretch.
    auto rgb = [&](Vec2 at) {
        SDL_Color c = pixel(at);
        return std::vector<int>{c.r, c.g, c.b};
    };
    std::vector<int> red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    EXPECT_EQ(rgb({68.5f, 68.5f}), red);
    EXPECT_EQ(rgb({131.5f, 131.5f}), red);
    // This point tells slicing from plain stretching: stretched, each picture pixel would be 64 /
    // 6 = 10.7 units wide and the red corner would reach past x = 89. Sliced, it ends at 70.
    EXPECT_EQ(rgb({72, 69}), green);
    EXPECT_EQ(rgb({100, 131}), green);
    EXPECT_EQ(rgb({72, 100}), blue);
    EXPECT_EQ(rgb({100, 100}), blue);
}

TEST(SheetFile, ReadsGridsListsCountsAndBorders) {
    // 96 / 32 gives three columns and 64 / 32 two rows; count keeps five of the six cells. Frame 3
    // opens the second row, at (0, 32).
    auto grid =
        SheetFile::Parse(R"({"frame_width": 32, "frame_height": 32, "count": 5})", "f", 96, 64);
    ASSERT_EQ(grid.Frames.size(), 5u);
    EXPECT_EQ(grid.Frames[3].x, 0);
    EXPECT_EQ(grid.Frames[3].y, 32);
    auto list = SheetFile::Parse(
        R"({"frames": [[0, 0, 32, 32], [32, 0, 32, 48]], "border": [1, 2, 3, 4]})", "f", 64, 48);
    ASSERT_EQ(list.Frames.size(), 2u);
    EXPECT_EQ(list.Frames[1].h, 48);
    // Four different numbers, so that two swapped sides would show.
    EXPECT_EQ(list.Border.Left, 1);
    EXPECT_EQ(list.Border.Top, 2);
    EXPECT_EQ(list.Border.Right, 3);
    EXPECT_EQ(list.Border.Bottom, 4);
}

TEST(SheetFile, ErrorsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* says;
    };
    Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"frame_width": 32})", "frame_height"},
        {R"({"frame_width": "32", "frame_height": 32})", "\"frame_width\" must be an integer"},
        {R"({"frames": [[0, 0, 99, 32]]})", "\"frames[0]\" lies outside"},
        {R"({"frames": [[0, 0, 32]]})", "\"frames[0]\" must be [x, y, w, h]"},
        {R"({"frames": []})", "\"frames\" lists no frame"},
        {R"({"frame_width": 32, "frame_height": 32, "count": 9})", "\"count\" 9"},
        {R"({"border": [1, 2]})", "\"border\""},
        {R"({"frame_width": 128, "frame_height": 32})", "smaller than one frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // The picture is 64 x 64, so the grid holds four frames and a count of 9 is too many,
            // and a rectangle 99 wide or a frame 128 wide does not fit.
            SheetFile::Parse(c.json, "data/UI/x.sheet.json", 64, 64);
            ADD_FAILURE() << "accepted";
        } catch (const SheetFileError& e) {
            EXPECT_NE(std::string(e.what()).find("data/UI/x.sheet.json: "), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace hd::test
