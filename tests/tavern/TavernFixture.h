#pragma once
// The tavern entered from the first scene, as the player reaches it, over a profile the
// test writes first; with lookups of the hall and of what opens over it.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/node/Node.h"
#include "model/RankRate.h"
#include "tavern/HallPresenter.h"
#include "title/TitleFixture.h"

namespace hd::test {

class TavernTest : public TitleTest {
protected:
    using TitleTest::TitleTest;

    static constexpr const char* Overlay = "Tavern/Overlay";

    // Experience that puts a hero at rank (the top rank for the table's length).
    int32_t expFor(int rank) const {
        const std::vector<int32_t>& table = rules.Hero.ExpTable;
        for (int32_t exp = 0;; exp += 10) {
            if (RankRate(exp, table).Rank() == rank)
                return exp;
        }
    }
    // A profile with the given heroes (ID and rank, in the order gained) and, on request,
    // a saved run; the tavern opened and its curtain gone.
    void openTavern(int current, std::vector<std::pair<int, int>> heroes, bool withRun = false) {
        savedProfile(withRun);
        memory->User->Hero = {};
        for (auto [id, rank] : heroes)
            memory->User->Hero[id] = expFor(rank);
        memory->User->CurrentHero = current;
        enter();
        after(HallPresenter::CurtainSeconds + 0.3);
    }
    HallPresenter& hall() { return *driver.Get("Tavern/Hall/HallView").Get<HallPresenter>(); }
    // Taps until the node at path shows and takes the tap, at most a few seconds.
    bool tapWhenShown(const std::string& path) {
        for (int i = 0; i < 50; ++i) {
            if (tap(path))
                return true;
            after(0.1);
        }
        return false;
    }
    void shotAs(const std::string& name) {
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
        driver.Screenshot(std::string(HD_BINARY_DIR) + "/artefacts/tavern_" + name + ".png");
    }
};

}  // namespace hd::test
