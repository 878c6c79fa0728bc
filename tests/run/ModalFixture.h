#pragma once
// A headless app on the game's data with the real masters and texts, a stand-in for the
// story screen's Blur, and what the story modals are handed. Time moves only through
// advance().
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/headless/Headless.h"
#include "engine/widget/Image.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "run/pick/StoryModal.h"
#include "story/MainTextMaster.h"
#include "story/TextManager.h"
#include "ui/AccessLook.h"
#include "ui/BackState.h"

namespace hd::test {

class ModalTest : public ::testing::Test {
public:
    ModalTest()
        : driver(HD_SOURCE_DATA_DIR),
          reader(HD_SOURCE_DATA_DIR),
          level(Level::Load(reader, "Master")),
          items(reader),
          text(items.Main()) {
        driver.GetApp().RegisterScene("Story", [](App&) {
            auto root = std::make_unique<Node>("Story");
            Node& blur = root->Add("Blur");
            blur.Stretch();
            auto& image = blur.AddComponent<Image>();
            image.Load("Bg/cafe");
            image.CatchClicks = false;
            return root;
        });
        driver.Load("Story");
        BackState::Shared().Clear();
    }
    ~ModalTest() override {
        BackState::Shared().Clear();
        AccessLook::Apply({});
    }

    Node& scene() { return *driver.GetApp().SceneRoot(); }
    Image& blur() { return *scene().Find("Blur")->Get<Image>(); }
    StoryModalSetup setup() { return {level, text, items, &blur()}; }
    void advance(double seconds) { driver.Advance(seconds); }
    // A hair past the given time, so that a tween of exactly that length has ended.
    void after(double seconds) { driver.Advance(seconds + 1e-6); }
    void shoot(const std::string& name) {
        driver.Layout();
        EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/" + name + ".png"));
    }

    Headless driver;
    FolderResourceReader reader;
    Level level;
    TextManager items;
    MainTextMaster text;
};

}  // namespace hd::test
