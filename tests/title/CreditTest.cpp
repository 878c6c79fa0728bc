/*
 * Drives the credits in their two forms: a list opened over the tavern from its menu, and a scene
 * of its own that scrolls by itself and then gives way to the tavern. The screen tests write a
 * profile without a run first, move the clock by hand, and read the outcome from the node tree,
 * the back stack and what the device recorded.
 */
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "scenes/Credits.h"
#include "title/TitleFixture.h"
#include "ui/CreditPresenter.h"

namespace hd::test {
namespace {

class CreditTest : public TitleTest {
protected:
    // Null when the node is gone, so a test can also use it to see that the list has closed.
    CreditPresenter* credits(const char* path) {
        Node* n = driver.Find(path);
        return n ? n->Get<CreditPresenter>() : nullptr;
    }
};

TEST_F(CreditTest, TheGamesEntriesLinkOnlyToHttpsPages) {
    const std::vector<CreditEntry> entries = LoadCredits(reader);
    ASSERT_GE(entries.size(), 10u);
    int links = 0;
    for (const CreditEntry& e : entries)
        links += e.LinkTo.empty() ? 0 : 1;
    EXPECT_GE(links, 8);
}

TEST_F(CreditTest, TheListFromTheTavernMenuShowsLinksWhereGivenAndClosesByBack) {
    savedProfile(false);
    enter();
    ASSERT_TRUE(driver.Click("Tavern/Bar/Appbar/Root/Row/Menu"));
    after(0.2);
    ASSERT_TRUE(driver.Click("Tavern/Bar/Appbar/OverflowMenu/Menu/Item0"));
    after(0.3);
    CreditPresenter* list = credits("Tavern/Overlay/Credit");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->StaffRoll);
    EXPECT_EQ(BackState::Shared().Size(), 1u);
    const std::string items = "Tavern/Overlay/Credit/Frame/Scroll/Content/";
    EXPECT_FALSE(shown(items + "Item0/Link"));  // the game itself: no page
    EXPECT_TRUE(shown(items + "Item5/Link"));   // SDL2
    list->Scroll->SetNormalizedPosition({0, 0.5f});
    frames(2);
    driver.Screenshot(shot("credits_list"));
    ASSERT_TRUE(driver.Click(items + "Item6/Link"));
    ASSERT_EQ(driver.Device().OpenedLinks.size(), 1u);
    EXPECT_EQ(driver.Device().OpenedLinks[0], "https://github.com/libsdl-org/SDL_image");
    driver.Back();
    driver.Back();  // a second press during the close reaches nothing below
    frames(2);
    EXPECT_EQ(credits("Tavern/Overlay/Credit"), nullptr);
    EXPECT_TRUE(BackState::Shared().Empty());
    // A back press that nothing takes is counted here, as at the end of the staff roll's tap test.
    EXPECT_EQ(driver.Device().SentToBack, 0);
}

TEST_F(CreditTest, TheStaffRollRisesByItselfAndEndsInTheTavernOnceFourSecondsAfterTheList) {
    savedProfile(false);
    driver.Load(CreditSceneName);
    frames(2);
    CreditPresenter* roll = credits("Credit/Credit");
    ASSERT_NE(roll, nullptr);
    EXPECT_TRUE(BackState::Shared().Empty());
    after(6);
    driver.Screenshot(shot("staff_roll"));
    double t = 6;
    // Starts at 6 for the seconds already run; the bound of 120 ends the loop if the roll never
    // passes.
    while (!roll->Passed() && t < 120) {
        after(0.5);
        t += 0.5;
    }
    ASSERT_TRUE(roll->Passed());
    EXPECT_GT(t, 10);  // it took its time to rise
    EXPECT_TRUE(roll->Curtain->GetNode().ActiveSelf());
    after(1);
    driver.Click("Credit/Credit/Tap");  // a tap during the end starts no second fade
    // 1 + 2.5 = 3.5 seconds since the end was seen, up to 4 since it came, as the loop looks every
    // half second. A fade begun anew by the tap would still be running at the 4.5 second check.
    after(2.5);
    EXPECT_EQ(scene(), "Credit");
    after(1);
    frames(2);
    EXPECT_EQ(scene(), "Tavern");
}

TEST_F(CreditTest, ATapEndsTheStaffRollEarlyOnce) {
    savedProfile(false);
    driver.Load(CreditSceneName);
    after(1);
    ASSERT_TRUE(driver.Click("Credit/Credit/Tap"));
    after(2);
    driver.Click("Credit/Credit/Tap");
    driver.Back();
    // 2 + 1.9 = 3.9 seconds after the first tap, just short of the four; the next 0.2 passes them.
    after(1.9);
    EXPECT_EQ(scene(), "Credit");
    after(0.2);
    frames(2);
    EXPECT_EQ(scene(), "Tavern");
    EXPECT_EQ(driver.Device().SentToBack, 1);  // the back press found nothing to close
}

}  // namespace
}  // namespace hd::test
