// The pictures as the screens will cut and show them: every path the game loads, the
// frame counts its rules rely on, and icons that differ in shape, not only in colour.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "Catalog.h"
#include "Emoticons.h"

namespace hd::art {
namespace {

// The pictures are drawn once, on the first call, and shared by all later tests. A path drawn
// twice is therefore reported in whichever test happens to call this first.
const std::map<std::string, Picture>& pictures() {
    static const std::map<std::string, Picture> all = [] {
        std::map<std::string, Picture> m;
        for (auto& p : AllPictures()) {
            // Checked before the assignment below, which would silently replace the earlier
            // picture.
            EXPECT_FALSE(m.count(p.Path)) << "drawn twice: " << p.Path;
            m[p.Path] = p;
        }
        return m;
    }();
    return all;
}

// A missing path throws, which fails only the calling test and names the path, instead of
// dereferencing the end iterator.
const Picture& get(const std::string& path) {
    auto it = pictures().find(path);
    if (it == pictures().end())
        throw std::runtime_error("no picture " + path);
    return it->second;
}

// Cuts a sheet into frames by its sidecar's frame size. The picture must have a sidecar: value()
// throws without one.
std::vector<Canvas> frames(const std::string& path) {
    const Picture& p = get(path);
    auto side = nlohmann::json::parse(p.Sidecar.value());
    int w = side["frame_width"], h = side["frame_height"];
    int n = (p.Image.Width() / w) * (p.Image.Height() / h);
    // A count overrides the grid size when the last cells are unused: a 160 × 64 sheet of 32 × 32
    // frames has 5 * 2 = 10 cells, but a count of 7 yields only the first seven.
    if (side.contains("count"))
        n = side["count"];
    std::vector<Canvas> out;
    for (int i = 0; i < n; ++i)
        out.push_back(GridFrame(p.Image, w, h, i));
    return out;
}

TEST(Sheets, SidecarsCutTheirPicturesExactly) {
    for (auto& [path, p] : pictures()) {
        if (!p.Sidecar)
            continue;
        auto side = nlohmann::json::parse(*p.Sidecar);
        int w = side["frame_width"], h = side["frame_height"];
        // A remainder would mean a partial frame at the edge, which the integer division in
        // frames() would drop unnoticed.
        EXPECT_EQ(p.Image.Width() % w, 0) << path;
        EXPECT_EQ(p.Image.Height() % h, 0) << path;
        if (side.contains("border")) {
            auto b = side["border"];
            // The comparison is strict so that at least one pixel stays between opposite borders:
            // 8 + 8 fits a frame 17 wide, but not one 16 wide.
            EXPECT_LT(b[0].get<int>() + b[2].get<int>(), w) << path;
            EXPECT_LT(b[1].get<int>() + b[3].get<int>(), h) << path;
        }
    }
}

TEST(Sheets, EveryPathTheGameLoadsIsDrawn) {
    std::vector<std::string> paths = {"Bg/church", "UI/lock",   "UI/arrow_up", "UI/arrow_down",
                                      "UI/panel",  "UI/button", "UI/dialog",   "UI/scrim",
                                      "UI/gauge",  "UI/heart",  "UI/app_icon", "Tavern/hall"};
    for (int id = 0; id < 6; ++id) {
        paths.push_back("Hero/" + std::to_string(id));
        paths.push_back("Hero/Icon/" + std::to_string(id));
    }
    for (const char* name :
         {"room", "street", "stage", "gym", "library", "shrine", "shop", "cafe", "park", "beach",
          "festival", "forest", "cave", "tower", "castle", "tavern", "ending"})
        paths.push_back(std::string("Bg/") + name);
    for (const char* name : {"visual_bg", "body_bg", "intel_bg", "luck_bg", "shop_bg", "rest_bg",
                             "tavern_bg", "grass_bg", "visual", "body", "intel", "luck", "gold",
                             "shop", "heart", "chest", "rest", "break"})
        paths.push_back(std::string("Card/") + name);
    for (const char* who : {"lib", "sister", "miko"})
        for (int pose = 0; pose < 2; ++pose)
            paths.push_back(std::string("Staff/") + who + "_" + std::to_string(pose));
    // EXPECT lets the loop go on, so one run lists every missing path before the get() calls below
    // can throw.
    for (auto& path : paths)
        EXPECT_TRUE(pictures().count(path)) << path;
    EXPECT_EQ(get("UI/app_icon_256").Image.Width(), 256);
    EXPECT_EQ(get("Bg/church").Image.Width(), 32);
    EXPECT_EQ(get("Bg/room").Image.Width(), 360);
    EXPECT_EQ(get("Bg/room").Image.Height(), 240);
}

TEST(Sheets, FrameCountsCoverEveryID) {
    const std::pair<std::string, std::size_t> counts[] = {
        {"Sheet/dice", 12}, {"Sheet/skill", 24}, {"Sheet/rare", 5}, {"Hero/0", 12},
        {"Hero/5", 12},     {"Mob/0", 12},       {"Mob/3", 12}};
    for (auto& [path, n] : counts)
        EXPECT_EQ(frames(path).size(), n) << path;
    // These two sheets may grow, so only a lower bound is set, while the sheets above must match
    // their counts exactly.
    EXPECT_GE(frames("Sheet/relic").size(), 80u);
    EXPECT_GE(frames("Sheet/candy").size(), 32u);
    for (auto& f : frames("Hero/0"))
        EXPECT_EQ(f.Width(), 32);
}

TEST(Sheets, EveryEmoticonHasEnoughAppearingFrames) {
    // The appearing sheet must hold at least one frame fewer than the longer balloon.
    std::size_t balloon = std::max(frames("Emoticon/tamsel-emote-t1-fukidashi1_1").size(),
                                   frames("Emoticon/tamsel-emote-t1-fukidashi2_1").size());
    ASSERT_EQ(EmoticonCodes().size(), 13u);
    for (auto& code : EmoticonCodes()) {
        // The number is padded to three digits to form the path, so 7 becomes "007".
        char num[8];
        std::snprintf(num, sizeof num, "%03d", code.Number);
        // With balloons of 6 and 8 frames, at least 7 are needed. The sizes are unsigned, so a
        // balloon without frames would wrap round to a huge number and fail here.
        EXPECT_GE(frames(std::string("Emoticon/tamsel-emote_t1_") + num).size(), balloon - 1)
            << code.Code;
        EXPECT_GE(frames(std::string("Emoticon/tamsel-emote_t2_") + num).size(), 1u) << code.Code;
    }
}

// How many pixels differ without hue: clear, ink line, or a fill in one of three bands
// of lightness.
int shapeDistance(const Canvas& a, const Canvas& b) {
    // Sorts a colour into one of five classes. The order matters: nearly transparent pixels count
    // as clear whatever their colour, and ink is picked out before its lightness could place it
    // among the dark fills.
    auto kind = [](Color c) {
        if (c.A < 128)
            return 0;
        if (c == pal::Ink)
            return 1;
        // The weights add up to 1000, so the result stays within 0 to 255. Pure red gives 76 and
        // falls in the dark band, pure green gives 149 and falls in the middle one.
        int luma = (299 * c.R + 587 * c.G + 114 * c.B) / 1000;
        return luma < 80 ? 2 : luma < 160 ? 3 : 4;
    };
    // Only a's size bounds the loops, so both pictures should have the same size; pixels of b
    // beyond it would go uncounted.
    int d = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            d += kind(a.Get(x, y)) != kind(b.Get(x, y));
    return d;
}

TEST(Sheets, IconsDifferWithoutHue) {
    // A player who cannot tell red from green still tells every pair apart.
    const std::pair<std::string, int> sheets[] = {
        {"Sheet/relic", 12}, {"Sheet/candy", 12}, {"Sheet/skill", 12}, {"Sheet/dice", 6}};
    for (auto& [path, least] : sheets) {
        auto f = frames(path);
        // Starting j after i compares each pair once and never a frame with itself, whose distance
        // would be 0. Eighty frames make 80 * 79 / 2 = 3160 comparisons.
        for (std::size_t i = 0; i < f.size(); ++i)
            for (std::size_t j = i + 1; j < f.size(); ++j)
                EXPECT_GE(shapeDistance(f[i], f[j]), least)
                    << path << " frames " << i << " and " << j;
    }
}

TEST(Sheets, HeroesStandApartByFigure) {
    std::vector<Canvas> standing;
    // Frame 1, the second of each hero's sheet, stands for the figure, so all six are compared in
    // the same frame.
    for (int id = 0; id < 6; ++id)
        standing.push_back(frames("Hero/" + std::to_string(id))[1]);
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            EXPECT_GE(shapeDistance(standing[i], standing[j]), 30)
                << "heroes " << i << " and " << j;
}

}  // namespace
}  // namespace hd::art
