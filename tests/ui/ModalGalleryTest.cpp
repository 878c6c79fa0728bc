/*
 * Walks through the modals from the gallery's own buttons and reads each answer from the section's
 * result text. The modals put their entries on the shared back stack, and the listener closes them
 * from the top down. Every test starts from a freshly loaded gallery scrolled to the dialogs'
 * section, and leaves the stack cleared.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/gallery/Gallery.h"
#include "engine/widget/Text.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"
#include "ui/ModalGallery.h"

namespace hd::test {
namespace {

// The gallery with the modals' section, driven as a person would, keeping screenshots of
// the open modals under the build folder's artefacts.
class ModalGalleryTest : public ::testing::Test {
protected:
    // The section is added before the gallery is registered and loaded, so that the loaded scene
    // contains it. The listener hangs on the app's root, as the gallery scene is not there yet.
    ModalGalleryTest() : driver(HD_SOURCE_DATA_DIR) {
        stack.Clear();
        AddModalGallerySection(stack);
        RegisterGallery(driver.GetApp());
        BackKeyListener::Ensure(driver.GetApp().Root(), stack, task);
        driver.Load(GalleryScene);
        Node& content = driver.Get("Scroll/Content");
        // Scrolls the section's top to the top of the view. With content 2000 high and the
        // section's top at 1500, y becomes 500, the length of what lies above the section.
        content.AnchoredPosition.y = -driver.Get(section).LocalRect().Top() + content.Size().y;
        driver.Frame();
    }
    ~ModalGalleryTest() override { stack.Clear(); }

    // Looked up afresh on each call and returned by reference, so it is good only while the
    // section's node lives.
    const std::string& result() {
        return driver.Get(section + "/Modals/Result").Get<Text>()->Value;
    }
    // The 0.3 seconds hold both the frame in which the listener answers and the closing animation
    // after it.
    void back() {
        driver.Back();
        driver.Advance(0.3);
    }
    void keep(const std::string& name) { KeepScreenshot(driver, name); }

    const std::string section = "Scroll/Content/Dialogs";
    BackState& stack = BackState::Shared();
    CountingTask task;
    // Declared last and so destroyed first: the listener inside the app refers to the task, which
    // has to outlive it.
    Headless driver;
};

TEST_F(ModalGalleryTest, TheBackKeyClosesTheDialogThenThePopupThenLeaves) {
    ASSERT_TRUE(driver.Click(section + "/Modals/Popups/Both"));
    driver.Advance(0.4);
    // One entry for the popup and one above it for the dialog, so the dialog must answer the first
    // back press.
    EXPECT_EQ(stack.Size(), 2u);
    keep("gallery-dialog.png");

    back();
    EXPECT_EQ(result(), "こたえ: つづける");
    EXPECT_EQ(driver.Find("GalleryDialog"), nullptr);
    ASSERT_NE(driver.Find("GalleryPopup"), nullptr);
    EXPECT_EQ(stack.Size(), 1u);

    back();
    EXPECT_EQ(result(), "こたえ: いいえ");
    EXPECT_EQ(driver.Find("GalleryPopup"), nullptr);
    EXPECT_TRUE(stack.Empty());
    EXPECT_EQ(task.moves, 0);

    // With the stack empty the same key now sends the game to the background.
    back();
    EXPECT_EQ(task.moves, 1);
}

TEST_F(ModalGalleryTest, ThePopupPagesToItsAnswers) {
    ASSERT_TRUE(driver.Click(section + "/Modals/Popups/Popup"));
    Node& popup = driver.Get("GalleryPopup");
    // Each page: a click finishes the typing, the next turns the page.
    for (int page = 0; page < 3; ++page) {
        for (int click = 0; click < 2; ++click) {
            // Short enough that the page is still being typed, so the first click completes the
            // text and only the second turns the page. Three pages need six clicks.
            driver.Advance(0.1);
            driver.Tap(popup.Find("Frame")->WorldRect().Center());
            // Taken after the first click on the first page, when its whole text shows.
            if (page == 0 && click == 0) {
                driver.Advance(0.1);
                keep("gallery-popup-page.png");
            }
        }
    }
    driver.Advance(0.1);
    // The buttons become active only once the last page has been clicked through.
    ASSERT_TRUE(popup.Find("Frame/Buttons")->ActiveInHierarchy());
    keep("gallery-popup.png");
    ASSERT_TRUE(driver.Click("GalleryPopup/Frame/Buttons/RightBtn"));
    driver.Advance(0.3);
    EXPECT_EQ(result(), "こたえ: はい");
    EXPECT_TRUE(stack.Empty());
}

TEST_F(ModalGalleryTest, TheOneButtonDialogAnswersTheBackKeyWithItsButton) {
    ASSERT_TRUE(driver.Click(section + "/Modals/Dialogs/One"));
    driver.Advance(0.2);
    // With a single button there is no left answer, so the back key gives that button's.
    back();
    EXPECT_EQ(result(), "こたえ: OK");
    EXPECT_TRUE(stack.Empty());
    EXPECT_EQ(driver.Find("GalleryDialog"), nullptr);
}

TEST_F(ModalGalleryTest, TheAppbarsMenuShowsTheSnackbarAndTheVolume) {
    ASSERT_TRUE(driver.Click(section + "/Modals/Bars/Appbar"));
    driver.Frame();
    ASSERT_TRUE(driver.Click("GalleryAppbar/Root/Row/Menu"));
    driver.Advance(0.2);
    keep("gallery-appbar-menu.png");
    ASSERT_TRUE(driver.Click("GalleryAppbar/OverflowMenu/Menu/Item0"));
    // Long enough for the snackbar to come out, and short enough that its action can still be
    // clicked.
    driver.Advance(1.2);
    keep("gallery-snackbar.png");
    ASSERT_TRUE(driver.Click("GalleryAppbar/Root/Snackbar/Action"));
    EXPECT_EQ(result(), "こたえ: ひく");

    ASSERT_TRUE(driver.Click("GalleryAppbar/Root/Row/Menu"));
    driver.Advance(0.2);
    ASSERT_TRUE(driver.Click("GalleryAppbar/OverflowMenu/Menu/Item1"));
    driver.Advance(0.2);
    ASSERT_NE(driver.Find("Volume"), nullptr);
    keep("gallery-volume.png");
    back();
    EXPECT_EQ(result(), "こたえ: 音量 80 / 50");
    // One back press closed the volume and emptied the stack, so the menu must have given up its
    // own entry before.
    EXPECT_TRUE(stack.Empty());
}

}  // namespace
}  // namespace hd::test
