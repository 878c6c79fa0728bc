#pragma once
// A headless app on the game's data folder with a bare scene, for the run's views. Time
// moves only through advance(); pictures that are missing fail the test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/headless/Headless.h"

namespace hd::test {

class ViewTest : public ::testing::Test {
protected:
    ViewTest() : driver(HD_SOURCE_DATA_DIR) {
        driver.GetApp().Res().Strict = true;
        driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
        driver.Load("Bare");
    }

    Node& scene() { return *driver.GetApp().SceneRoot(); }
    void advance(double seconds) { driver.Advance(seconds); }
    // A hair past the given time, so that a wait of exactly that length is over.
    void after(double seconds) { driver.Advance(seconds + 1e-6); }

    Headless driver;
};

}  // namespace hd::test
