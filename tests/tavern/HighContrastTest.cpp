// High contrast in the tavern: wherever a relic's rarity shows by its coloured strip, the
// strip also reads its count of stars; with high contrast off nothing is added.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "context/Store.h"
#include "engine/headless/Headless.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "scenes/GameScenes.h"
#include "story/TextManager.h"
#include "tavern/LibPresenter.h"
#include "tavern/LotteryItem.h"
#include "tavern/LotteryPresenter.h"
#include "tavern/TavernPresenter.h"
#include "ui/AccessLook.h"
#include "ui/BackState.h"
#include "ui/ContrastMarks.h"

namespace hd::test {
namespace {

// A rarity picture on a screen and the rarity it stands for (0: the item has none).
using Shown = std::vector<std::pair<Node*, int32_t>>;

class TavernContrastTest : public ::testing::Test {
protected:
    TavernContrastTest()
        : driver(HD_SOURCE_DATA_DIR),
          reader(HD_SOURCE_DATA_DIR),
          level(Level::Load(reader, "Master")),
          text(reader) {
        driver.GetApp().Res().Strict = true;
        Store::UseMemory();
        BackState::Shared().Clear();
        services.Rules = &level;
        services.Text = &text;
        RegisterGameScenes(driver.GetApp(), services);
    }
    ~TavernContrastTest() override {
        AccessLook::Apply({});
        BackState::Shared().Clear();
    }

    // The tavern over a new profile, which owns the relics of rarity 1 to 3 only, with
    // the look asked for (entering the tavern applies the stored settings first).
    Node& overlay() {
        driver.Load(TavernSceneName);
        driver.Frame();
        AccessLook::Apply({1, false, high});
        return driver.Get("Overlay");
    }

    Shown library() {
        LibPresenter& lib = LibPresenter::Open(overlay(), [] {});
        lib.OnTabClick(LibPresenter::relic);
        driver.Advance(LibPresenter::OpenSeconds + 0.05);
        Shown shown;
        for (size_t id = 0; id < lib.Items().size(); ++id)
            shown.push_back({lib.Items()[id]->Find("rare"), level.RelicRare.Table.at(id)});
        return shown;
    }

    Shown lottery() {
        LotteryPresenter& lottery = LotteryPresenter::Open(overlay(), [](auto) {});
        driver.Advance(2 * LotteryPresenter::FadeSeconds + 0.05);
        Shown shown;
        const auto prizes = level.LotteryItems();
        // The strip's first relic at its centre, for the picture.
        const auto relic = std::find_if(prizes.begin(), prizes.end(), [](const auto& p) {
            return p.Type == LotteryItemType::relic;
        });
        lottery.Items->SetNormalizedPosition(
            {static_cast<float>(relic - prizes.begin()) / static_cast<float>(prizes.size() - 1),
             0});
        driver.Frame();
        for (size_t i = 0; i < prizes.size(); ++i) {
            const bool relic = prizes[i].Type == LotteryItemType::relic;
            shown.push_back(
                {&lottery.Icons().at(i)->Rare->GetNode(),
                 relic ? level.RelicRare.Table.at(static_cast<size_t>(prizes[i].ID)) : 0});
        }
        return shown;
    }

    void shoot(const std::string& name) {
        driver.Layout();
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
        EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/contrast_" + name + ".png"));
    }

    Headless driver;
    FolderResourceReader reader;
    Level level;
    TextManager text;
    GameServices services;
    bool high = false;
};

TEST_F(TavernContrastTest, EveryRarityStripReadsItsStarsOnlyUnderHighContrast) {
    const std::vector<std::pair<std::string, std::function<Shown()>>> screens = {
        {"library", [this] { return library(); }},
        {"lottery", [this] { return lottery(); }},
    };
    for (bool contrast : {false, true}) {
        high = contrast;
        for (const auto& [name, open] : screens) {
            const Shown shown = open();
            ASSERT_FALSE(shown.empty()) << name;
            int marked = 0;
            for (auto [picture, rarity] : shown) {
                Node* mark = picture->Find("RarityMark");
                if (!high || rarity == 0) {
                    EXPECT_EQ(mark, nullptr) << name << " rarity " << rarity;
                    continue;
                }
                ASSERT_NE(mark, nullptr) << name << " rarity " << rarity;
                EXPECT_EQ(mark->Find("Mark")->Get<Text>()->Value, contrast::RarityMark(rarity));
                // The plate covers the strip exactly: it moves nothing around it.
                driver.Layout();
                EXPECT_EQ(mark->WorldRect(), picture->WorldRect()) << name;
                ++marked;
            }
            EXPECT_EQ(marked > 0, high) << name;
            if (high)
                shoot(name);
        }
    }
}

}  // namespace
}  // namespace hd::test
