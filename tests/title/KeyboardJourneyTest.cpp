// The whole journey from the keyboard alone, as a desktop player without a mouse plays it.
#include "engine/input/Focus.h"
#include "engine/input/Input.h"
#include "engine/widget/Button.h"
#include "engine/widget/KeyNumber.h"
#include "title/TitleFixture.h"

namespace hd::test {
namespace {

constexpr const char* hand = "Main/View/Church/View/Content/Deck/Current";
constexpr const char* resignDialog = "Main/Overlay/Resign";
constexpr const char* picker = "Tavern/Overlay/PickTarget";

class KeyboardJourneyTest : public TitleTest {
protected:
    Focus& focus() { return driver.GetApp().GetInput().GetFocus(); }
    std::string focused() {
        Button* b = focus().Current();
        return b ? b->GetNode().Path() : "";
    }
    void press(SDL_Keycode key, double wait = 0.05) {
        driver.Press(key);
        after(wait);
    }
    bool numbered() {
        for (Button* b : focus().Targets())
            if (b->GetNode().Get<KeyNumber>())
                return true;
        return false;
    }
    // Space through the story, a number for every offer, until `done` or the bound.
    template <class Done>
    bool playUntil(Done done, int presses = 600) {
        for (int i = 0; i < presses; ++i) {
            if (done())
                return true;
            press(numbered() ? SDLK_1 : SDLK_SPACE, 0.1);
        }
        return done();
    }
};

TEST_F(KeyboardJourneyTest, PrologueRunResignResultsTavernPickerAndRunFromTheKeysAlone) {
    enter();
    ASSERT_EQ(scene(), "Prologue");
    ASSERT_TRUE(playUntil([&] { return scene() == "Main"; }));

    // The day: a card by its number, the story by Space, checks by Space, picks by number.
    ASSERT_TRUE(playUntil([&] { return shown(hand) && numbered(); }, 100));
    after(0.5);
    driver.Screenshot(shot("keys_hand"));
    press(SDLK_1, 0.5);
    EXPECT_FALSE(numbered()) << "the hand took the pick";
    ASSERT_TRUE(playUntil([&] { return shown(hand) && numbered(); }));

    // The menu, then resign: arrows to the entry and Enter, then the dialog's answer.
    press(SDLK_MENU, 0.3);
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    ASSERT_NE(focused().find("OverflowMenu/Menu/Item1"), std::string::npos) << focused();
    driver.Screenshot(shot("keys_menu"));
    press(SDLK_RETURN, 0.3);
    ASSERT_TRUE(shown(resignDialog));
    press(SDLK_LEFT);
    press(SDLK_RIGHT);
    EXPECT_NE(focused().find("Resign/Frame/Buttons/RightBtn"), std::string::npos) << focused();
    driver.Screenshot(shot("keys_dialog"));
    press(SDLK_RETURN, 1);

    // Three result screens, each Enter until it goes on; then the tavern.
    for (int i = 0; i < 200 && scene() == "Main"; ++i)
        press(SDLK_RETURN, 0.2);
    ASSERT_EQ(scene(), "Tavern");
    after(1);

    // Press start, then the picker by arrows and Enter.
    for (int i = 0; i < 40 && !shown(picker); ++i)
        press(SDLK_RETURN, 0.2);
    ASSERT_TRUE(shown(picker));
    after(1.5);
    press(SDLK_RIGHT);
    press(SDLK_RIGHT);
    EXPECT_NE(focused().find("PickTarget/Root/"), std::string::npos) << focused();
    driver.Screenshot(shot("keys_picker"));
    // Down to the buttons' row, then across to the pick itself.
    for (int i = 0; i < 8 && focused().find("Root/Pick") == std::string::npos; ++i)
        press(i < 4 ? SDLK_DOWN : SDLK_RIGHT);
    ASSERT_NE(focused().find("PickTarget/Root/Pick"), std::string::npos) << focused();
    press(SDLK_RETURN, 0.5);
    frames(3);
    EXPECT_EQ(scene(), "Main");
}

TEST_F(KeyboardJourneyTest, AControllersAIsEnterAndATapHidesTheFocus) {
    enter();
    ASSERT_TRUE(playUntil([&] { return scene() == "Main"; }));
    ASSERT_TRUE(playUntil([&] { return shown(hand) && numbered(); }, 100));
    driver.Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_NE(focused(), "");
    EXPECT_TRUE(focus().Shown());
    driver.Tap({4, 320});
    EXPECT_FALSE(focus().Shown());
    EXPECT_EQ(focused(), "");
    // Back to the keys: the hand's first card, then A presses it.
    press(SDLK_TAB);
    for (int i = 0; i < 12 && focused().find("Current/Card0") == std::string::npos; ++i)
        press(SDLK_TAB);
    ASSERT_NE(focused().find("Current/Card0"), std::string::npos) << focused();
    driver.Pad(SDL_CONTROLLER_BUTTON_A);
    after(0.5);
    EXPECT_FALSE(numbered()) << "A picked the card";
}

}  // namespace
}  // namespace hd::test
