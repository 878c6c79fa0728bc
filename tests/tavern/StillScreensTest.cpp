// A still tavern draws nothing and wakes for nothing: the hall once its balloons have
// turned, and the screens the menu and the drawer open, also with the keyboard's ring and
// key hints shown.
#include <limits>
#include <string>

#include "TavernFixture.h"

namespace hd::test {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();

class StillTavernTest : public TavernTest {
protected:
    // What the loop would sleep for once the screen has settled.
    double settled() {
        after(10);
        frames(1);
        return driver.GetApp().SleepFor();
    }
    void fromMenu(int item) {
        ASSERT_TRUE(tap("Tavern/Bar/Appbar/Root/Row/Menu"));
        after(0.3);
        ASSERT_TRUE(tap("Tavern/Bar/Appbar/OverflowMenu/Menu/Item" + std::to_string(item)));
        after(0.5);
    }
};

TEST_F(StillTavernTest, TheHallAndWhatOpensOverItSleepTouchedOrByKeys) {
    openTavern(0, {{0, 2}, {1, 1}, {2, 1}});
    EXPECT_EQ(settled(), never) << "the hall";
    driver.Press(SDLK_TAB);
    EXPECT_EQ(settled(), never) << "the hall with the ring";

    const struct {
        int item;
        const char* screen;
    } screens[] = {{0, "Credit"}, {3, "History"}, {4, "Settings"}};
    for (const auto& s : screens) {
        fromMenu(s.item);
        ASSERT_TRUE(shown(std::string(Overlay) + "/" + s.screen)) << s.screen;
        EXPECT_EQ(settled(), never) << s.screen;
        driver.Press(SDLK_DOWN);
        EXPECT_EQ(settled(), never) << s.screen << " with the ring and its key hint";
        driver.Back();
        after(0.5);
        EXPECT_FALSE(shown(std::string(Overlay) + "/" + s.screen)) << s.screen;
    }

    ASSERT_TRUE(tap("Tavern/Bar/Appbar/Root/Row/Icon"));
    EXPECT_EQ(settled(), never) << "the drawer";
}

}  // namespace
}  // namespace hd::test
