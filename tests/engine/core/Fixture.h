#pragma once
// A headless app on the game's data folder with a bare scene to build views in.
#include <gtest/gtest.h>

#include "engine/headless/Headless.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"

namespace hd::test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : driver(HD_SOURCE_DATA_DIR) {
        driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
        driver.Load("Bare");
    }

    Node& scene() { return *driver.GetApp().SceneRoot(); }
    // A node of the given size centred at a point of the 360 x 640 scene.
    Node& box(Node& parent, const std::string& name, Vec2 centre, Vec2 size) {
        Node& n = parent.Add(name);
        n.Place({0, 0}, centre, size);
        n.Pivot = {0.5f, 0.5f};
        return n;
    }
    // A button that counts its clicks.
    Button& button(Node& n, int& clicks) {
        n.AddComponent<Image>(Color::White());
        return n.AddComponent<Button>([&clicks] { ++clicks; });
    }

    Headless driver;
};

}  // namespace hd::test
