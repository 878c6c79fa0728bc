#include <gtest/gtest.h>

#include <filesystem>

#include "StatsPanelFixture.h"
#include "context/MemoryStorage.h"
#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "engine/widget/ScrollView.h"

namespace hd::test {
namespace {

// The panel on the real run context, loaded from a run saved in memory, as the run scene
// makes it: pictures for the eye.
TEST_F(StatsPanelTest, ScreenshotsOfTheOpenPanel) {
    MemoryStorage& memory = Store::UseMemory();
    UserState user = level.CreateUserState();
    user.Hero[0] = level.Hero.ExpTable[0] + 10;
    memory.User = user;
    Random create(3);
    SingleGameState game = level.CreateSingleGameState(create, 1, 0, user.Hero[0]);
    game.Player.Relic = {1, 2, 5, 9, 12, 20, 31, 40, 44, 50};
    game.Player.Life = {3, 37, 1240};
    game.Player.Spec = {level.RankExp(3) + 12, level.RankExp(5), 4, level.RankExp(10)};
    game.Player.Weapon.Visual = {0, 2, 4};
    memory.Game = game;
    Random rng(9);
    SingleGameContext ctx(level, rng);

    // Something behind the scrim, to see it dim.
    Node& behind = driver.GetApp().SceneRoot()->Add("Church");
    behind.Stretch();
    behind.AddComponent<Image>(Color::Rgba8(0x7A, 0xA8, 0x5A));
    drawer = &DrawerPresenter::Create(*driver.GetApp().SceneRoot());
    panel = &MainDrawerPresenter::Create(*drawer, ctx, textMgr, main);
    drawer->Open(true);
    after(DrawerPresenter::SlideSeconds);
    const std::filesystem::path dir = HD_BINARY_DIR "/artefacts";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(driver.Screenshot((dir / "stats_panel_top.png").string()));

    panel->OnSkillClick();
    driver.Frame();
    EXPECT_TRUE(driver.Screenshot((dir / "stats_panel_skills.png").string()));

    panel->Visual->OnClick();
    auto* scroll = drawer->Params->Parent()->Get<ScrollView>();
    scroll->SetNormalizedPosition({0, 0});
    driver.Frame();
    driver.Frame();
    EXPECT_TRUE(driver.Screenshot((dir / "stats_panel_bottom.png").string()));
}

}  // namespace
}  // namespace hd::test
