#pragma once
// A headless app on the game's data folder with a bare scene, for the interface frame's
// modals and the back key. Time moves only through advance().
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/headless/Headless.h"
#include "engine/platform/AppTask.h"

namespace hd::test {

class UiTest : public ::testing::Test {
protected:
    UiTest() : driver(HD_SOURCE_DATA_DIR) {
        driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
        driver.GetApp().RegisterScene("Other",
                                      [](App&) { return std::make_unique<Node>("Other"); });
        driver.Load("Bare");
    }

    Node& scene() { return *driver.GetApp().SceneRoot(); }
    void advance(double seconds) { driver.Advance(seconds); }
    // A hair past the given time, so that a tween of exactly that length has ended.
    void after(double seconds) { driver.Advance(seconds + 1e-6); }

    Headless driver;
};

// Keeps a screenshot under the build folder's artefacts, for a person to look at.
inline void KeepScreenshot(Headless& driver, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(HD_BINARY_DIR) / "artefacts";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(driver.Screenshot((dir / name).string()));
}

// Counts how often the game was sent to the background.
class CountingTask : public AppTask {
public:
    void MoveToBack() override { ++moves; }
    int moves = 0;
};

}  // namespace hd::test
