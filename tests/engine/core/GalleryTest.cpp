/*
 * Drives the gallery scene without a visible user: widgets are found by node path, clicked or
 * tapped, and the scene is read back for the effect. Each test gets its own driver with the scene
 * freshly loaded, so counters and scroll positions do not carry over. The tests move time on
 * themselves, so a check on a motion depends on the seconds advanced since the click that began
 * it.
 */
#include "engine/gallery/Gallery.h"

#include <gtest/gtest.h>

#include "engine/headless/Headless.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Text.h"

namespace hd::test {
namespace {

class GalleryDrive : public ::testing::Test {
protected:
    GalleryDrive() : driver(HD_SOURCE_DATA_DIR) {
        // Registration comes first because Load looks the scene up by name.
        RegisterGallery(driver.GetApp());
        driver.Load(GalleryScene);
    }
    const std::string& words(const std::string& path) {
        return driver.Get(path).Get<Text>()->Value;
    }
    // Scrolls the list so that a section's top shows.
    void scrollTo(const std::string& section) {
        Node& content = driver.Get("Scroll/Content");
        // Section positions count up from the content's lower edge, so the distance from the top
        // is height minus section top. In a content 1000 high, a section whose top is at 700 moves
        // the list by 300.
        content.AnchoredPosition.y =
            -driver.Get("Scroll/Content/" + section).LocalRect().Top() + content.Size().y;
        // Clicks go by laid-out rectangles, so the new offset needs a frame before the next one.
        driver.Frame();
    }

    Headless driver;
};

TEST_F(GalleryDrive, EveryWidgetAnswers) {
    const std::string c = "Scroll/Content/";
    EXPECT_TRUE(driver.Click(c + "Buttons/Row/Press"));
    EXPECT_TRUE(driver.Click(c + "Buttons/Row/Press"));
    EXPECT_EQ(words(c + "Buttons/Count"), "2 回");
    EXPECT_FALSE(driver.Click(c + "Buttons/Row/Disabled"));
    EXPECT_TRUE(driver.Click(c + "Buttons/Row/Toggle"));
    // The same button refused the click two lines earlier; only the toggle in between made it
    // answer.
    EXPECT_TRUE(driver.Click(c + "Buttons/Row/Disabled"));

    scrollTo("Slider");
    Node& bar = driver.Get(c + "Slider/Bar");
    // A quarter of the way along the bar has to read as 25.
    driver.Tap({bar.WorldRect().X + bar.WorldRect().W / 4, bar.WorldRect().Center().y});
    EXPECT_EQ(bar.Get<Slider>()->Value(), 25);
    EXPECT_EQ(words(c + "Slider/Value"), "音量 25");

    scrollTo("Sequence");
    EXPECT_TRUE(driver.Click(c + "Sequence/Row/Play"));
    driver.Advance(0.1);
    EXPECT_EQ(words(c + "Sequence/Step"), "1: 右へ");
    driver.Advance(1.5);
    EXPECT_EQ(words(c + "Sequence/Step"), "おわり");
}

TEST_F(GalleryDrive, TheCurtainFallsBlocksClicksAndLifts) {
    scrollTo("Curtain");
    Image& veil = *driver.Get("Curtain").Get<Image>();
    ASSERT_TRUE(driver.Click("Scroll/Content/Curtain/Row/Fade"));
    driver.Advance(0.3);
    EXPECT_FLOAT_EQ(veil.Tint.a, 1);
    EXPECT_FALSE(driver.Click("Scroll/Content/Curtain/Row/Fade")) << "covered by the curtain";
    // One second after the click the curtain is clear again, and the next click passes through it.
    driver.Advance(0.7);
    EXPECT_FLOAT_EQ(veil.Tint.a, 0);
    EXPECT_TRUE(driver.Click("Scroll/Content/Curtain/Row/Blur"));
    EXPECT_TRUE(driver.Get("Blur").ActiveSelf());
    driver.Advance(0.2);
    EXPECT_TRUE(driver.Click("Blur"));
    EXPECT_FALSE(driver.Get("Blur").ActiveSelf());
}

TEST_F(GalleryDrive, PlaysTheTavernTuneThroughTheAppsAudio) {
    App& app = driver.GetApp();
    driver.Frame();
    GalleryMusic* music = app.SceneRoot()->Get<GalleryMusic>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Player().Current(), GalleryMusicPath);
    EXPECT_TRUE(music->Player().IsPlaying());
    // The clip constants carry no extension, and either format is enough.
    for (const char* clip : {GalleryMusicPath, GalleryTapPath})
        EXPECT_TRUE(app.Res().Reader().Exists(clip, ".ogg") ||
                    app.Res().Reader().Exists(clip, ".wav"))
            << clip;
}

TEST_F(GalleryDrive, KeepsScreenshotsFromTopToBottom) {
    std::filesystem::path dir = std::filesystem::path(HD_BINARY_DIR) / "artefacts";
    std::filesystem::create_directories(dir);
    driver.Advance(0.5);
    ASSERT_TRUE(driver.Screenshot((dir / "gallery.png").string()));
    driver.Get("Scroll").Get<ScrollView>()->SetNormalizedPosition({0, 0.5f});
    driver.Advance(0.5);
    ASSERT_TRUE(driver.Screenshot((dir / "gallery-middle.png").string()));
    driver.Get("Scroll").Get<ScrollView>()->SetNormalizedPosition({0, 0});
    driver.Advance(0.5);
    ASSERT_TRUE(driver.Screenshot((dir / "gallery-end.png").string()));
    // Only guards against an empty or broken picture; the images themselves are not compared.
    EXPECT_GT(std::filesystem::file_size(dir / "gallery.png"), 1000u);
}

}  // namespace
}  // namespace hd::test
