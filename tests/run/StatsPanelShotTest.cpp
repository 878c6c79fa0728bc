#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "StatsPanelFixture.h"
#include "context/MemoryStorage.h"
#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "engine/widget/ScrollView.h"
#include "support/CrowdedTexts.h"

namespace hd::test {
namespace {

class StatsPanelShotTest : public StatsPanelTest {
protected:
    // The panel on the real run context, loaded from a run saved in memory, as the run
    // scene makes it; shot at its top, with its skills open and scrolled to its bottom
    // with an ability open. check gets the panel at each.
    void shootThePanel(const std::string& prefix, const std::function<void()>& check) {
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
        auto shot = [&](const std::string& name) {
            driver.Layout();
            EXPECT_TRUE(driver.Screenshot((dir / (prefix + name + ".png")).string()));
            SCOPED_TRACE(name);
            check();
        };
        shot("stats_panel_top");

        panel->OnSkillClick();
        driver.Frame();
        shot("stats_panel_skills");

        panel->Visual->OnClick();
        auto* scroll = drawer->Params->Parent()->Get<ScrollView>();
        scroll->SetNormalizedPosition({0, 0});
        driver.Frame();
        driver.Frame();
        shot("stats_panel_bottom");
    }
};

TEST_F(StatsPanelShotTest, ScreenshotsOfTheOpenPanel) {
    shootThePanel("", [] {});
}

TEST_F(StatsPanelShotTest, AtTheLargestTextThePanelKeepsItsWordsInside) {
    applyLargestText();
    shootThePanel("large_", [this] { EXPECT_EQ(crowdedTexts(drawer->GetNode()), ""); });
}

}  // namespace
}  // namespace hd::test
