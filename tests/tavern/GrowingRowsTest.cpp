// The tavern's lists under large text: a row's words are drawn about half as large again at
// the largest scale as at the plain one (the row grows to hold them) and still stay inside
// their boxes and off each other. Shots at both scales go to the artefacts.
#include <functional>
#include <string>
#include <vector>

#include "context/MemoryStorage.h"
#include "context/PlayerSettings.h"
#include "context/Store.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"
#include "support/CrowdedTexts.h"
#include "tavern/HistoryPresenter.h"
#include "tavern/LibPresenter.h"
#include "tavern/TavernFixture.h"
#include "tavern/TavernPresenter.h"
#include "turn/RunEnd.h"
#include "ui/DrawerPresenter.h"

namespace hd::test {
namespace {

class GrowingRowsTest : public TavernTest {
protected:
    using Opener = std::function<Node&()>;
    struct List {
        const char* name;
        Opener open;
        std::vector<std::string> texts;  // under the opened node
    };

    // A history of a few runs, the newest with long names and a seed.
    void someRuns() {
        memory->History.clear();
        for (int i = 0; i < 6; ++i) {
            RunRecord r;
            r.Time = 1717243200 + i * 3600;
            r.HeroID = i % 3;
            r.TargetID = (i + 1) % 3;
            r.Day = 5 + i * 17;
            r.End = static_cast<int32_t>(i % 2 ? RunEnd::heart : RunEnd::goal);
            r.Score = 40 + i * 977;
            r.Missions = {{0, 1}, {12, 3}, {18, 1}};
            r.Seed = 900000000 + i;
            r.Kind = i % 4 ? RunKind::fresh : RunKind::daily;
            memory->History.push_back(r);
        }
    }
    Node& history() { return HistoryPresenter::Open(driver.Get(Overlay)).GetNode(); }
    Node& historyDetail() {
        HistoryPresenter& h = HistoryPresenter::Open(driver.Get(Overlay));
        h.OnRowClick(0);
        return h.GetNode();
    }
    Node& missions() {
        UserState& user = TavernPresenter::Find(driver.Get("Tavern"))->UserState;
        for (int id = 0; id < rules.Mission.Num; id += 2)
            user.Mission.insert(id);
        LibPresenter& lib = LibPresenter::Open(driver.Get(Overlay), [] {});
        after(LibPresenter::OpenSeconds);
        lib.OnTabClick(LibPresenter::mission);
        after(0.3);
        return lib.GetNode();
    }
    Node& drawer() {
        EXPECT_TRUE(tap("Tavern/Bar/Appbar/Root/Row/Icon"));
        after(DrawerPresenter::SlideSeconds + 0.1);
        return driver.Get("Tavern/Drawer/Drawer");
    }

    // The drawn letter size of each text of the list opened under a look of the given scale.
    std::vector<float> drawnAt(int percent, const List& list) {
        PlayerSettings settings;  // the tavern's scene applies it as it opens
        settings.UiScale = percent;
        Store::SavePlayerSettings(settings);
        savedProfile(false);
        someRuns();
        memory->User->Hero = {};
        memory->User->Hero[0] = expFor(2);
        memory->User->Hero[1] = expFor(3);
        memory->User->Hero[2] = expFor(1);
        enter();
        after(HallPresenter::CurtainSeconds + 0.3);
        Node& screen = list.open();
        const std::string name =
            std::string("tavern_rows_") + list.name + "_" + std::to_string(percent);
        EXPECT_EQ(crowdedShot(driver, screen, name), "") << name;
        std::vector<float> sizes;
        for (const std::string& path : list.texts) {
            Node* n = screen.Find(path);
            Text* t = n ? n->Get<Text>() : nullptr;
            EXPECT_NE(t, nullptr) << list.name << " " << path;
            sizes.push_back(t ? t->DrawnSize() : 0);
        }
        return sizes;
    }
};

TEST_F(GrowingRowsTest, AtTheLargestScaleEveryListsRowsDrawTheirWordsHalfAsLargeAgain) {
    const std::string row = "Root/Runs/Content/Row0/";
    const std::vector<List> lists = {
        {"history",
         [this]() -> Node& { return history(); },
         {row + "Label", row + "Foot/Line", row + "Foot/Score", "Root/Chart/Legend"}},
        {"history_detail",
         [this]() -> Node& { return historyDetail(); },
         {"Detail/Box/Head", "Detail/Box/Missions"}},
        {"library_missions",
         [this]() -> Node& { return missions(); },
         {"Frame/Body/Content/Row0/name", "Frame/Body/Content/Row0/point"}},
        {"drawer",
         [this]() -> Node& { return drawer(); },
         {"Panel/Scroll/Params/Hero1/Title", "Panel/Scroll/Params/Lib/Title"}},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        const std::vector<float> plain = drawnAt(PlayerSettings::MinUiScale, list);
        const std::vector<float> large = drawnAt(PlayerSettings::MaxUiScale, list);
        for (size_t i = 0; i < list.texts.size(); ++i)
            EXPECT_GE(large[i], 1.45f * plain[i]) << list.texts[i];
    }
}

}  // namespace
}  // namespace hd::test
