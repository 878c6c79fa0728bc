/*
 * Covers the side drawer, its scrim and its entry in the shared back stack. Open(true) pushes an
 * entry and brings the panel in. The back key, a tap on the scrim and close() lead to the same
 * end: panel out of view, scrim off, entry popped and CloseCallback called once. Under reduced
 * motion the panel fades in place instead of sliding.
 */
#include "ui/DrawerPresenter.h"

#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/anim/Sequence.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"
#include "ui/AccessLook.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"
#include "ui/SlideOrFade.h"

namespace hd::test {
namespace {

// The shared stack may still hold entries from an earlier test, so it is cleared before the drawer
// is made.
class DrawerTest : public UiTest {
protected:
    DrawerTest() {
        BackState::Shared().Clear();
        BackKeyListener::Ensure(scene(), BackState::Shared(), task);
        drawer = &DrawerPresenter::Create(scene());
        drawer->CloseCallback = [this] { ++closes; };
        driver.Frame();
    }
    // Right of the open panel, where only the scrim lies.
    void tapScrim() { driver.Tap({DrawerPresenter::PanelWidth + 30, 320}); }
    // Zero when closed and out of view, PanelWidth when fully open.
    float panelX() const { return drawer->Drawer->AnchoredPosition.x; }

    CountingTask task;
    DrawerPresenter* drawer = nullptr;
    int closes = 0;
};

TEST_F(DrawerTest, SlidesInOverTheScrimAndTheBackKeyClosesIt) {
    drawer->Open(true);
    EXPECT_EQ(BackState::Shared().Size(), 1u);
    after(DrawerPresenter::SlideSeconds);
    EXPECT_FLOAT_EQ(panelX(), DrawerPresenter::PanelWidth);
    EXPECT_FLOAT_EQ(drawer->Scrim->Tint.a, DrawerPresenter::ScrimAlpha);
    driver.Back();
    // The listener answers in this frame, so the slide back is timed from here.
    driver.Frame();
    after(DrawerPresenter::SlideSeconds);
    EXPECT_TRUE(BackState::Shared().Empty());
    EXPECT_FLOAT_EQ(panelX(), 0);
    EXPECT_FALSE(drawer->Scrim->GetNode().ActiveSelf());
    EXPECT_EQ(closes, 1);
}

TEST_F(DrawerTest, UnderReducedMotionItFadesInWhereItOpensAndOutBeforeItCloses) {
    AccessLook::Apply({1, true, false});
    drawer->Open(true);
    // No time has passed yet: the panel stands at its open place at once and only its opacity
    // starts from 0.
    EXPECT_FLOAT_EQ(panelX(), DrawerPresenter::PanelWidth);
    GroupOpacity* group = drawer->Drawer->Get<GroupOpacity>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha, 0);
    advance(motion::FadeSeconds / 2);
    EXPECT_FLOAT_EQ(panelX(), DrawerPresenter::PanelWidth);
    EXPECT_GT(group->Alpha, 0);
    EXPECT_LT(group->Alpha, 1);
    // Together with the half fade already passed, a slide's length is enough for the fade to end.
    after(DrawerPresenter::SlideSeconds);
    EXPECT_FLOAT_EQ(panelX(), DrawerPresenter::PanelWidth);
    EXPECT_EQ(group->Alpha, 1);

    driver.Back();
    driver.Frame();
    advance(motion::FadeSeconds / 2);
    // While it fades out the panel must not move. It jumps to 0 only once it can no longer be
    // seen.
    EXPECT_FLOAT_EQ(panelX(), DrawerPresenter::PanelWidth);
    EXPECT_LT(group->Alpha, 1);
    after(DrawerPresenter::SlideSeconds);
    // Closed as after a slide: out of view, opaque for the next open, the close told once.
    EXPECT_FLOAT_EQ(panelX(), 0);
    EXPECT_EQ(group->Alpha, 1);
    EXPECT_FALSE(drawer->Scrim->GetNode().ActiveSelf());
    EXPECT_TRUE(BackState::Shared().Empty());
    EXPECT_EQ(closes, 1);
    AccessLook::Apply({});
}

TEST_F(DrawerTest, ADoubleOpenLeavesOneBackEntry) {
    drawer->Open(true);
    driver.Frame();
    // Opened again in mid-slide, and once more below when fully open. A second entry would outlive
    // the close and swallow a later back press.
    drawer->Open(true);
    after(DrawerPresenter::SlideSeconds);
    drawer->Open(true);
    EXPECT_EQ(BackState::Shared().Size(), 1u);
    EXPECT_TRUE(drawer->IsOpen());
}

TEST_F(DrawerTest, AScrimTapClosesOnceWhateverFollowsDuringTheClose) {
    drawer->Open(true);
    after(DrawerPresenter::SlideSeconds);
    tapScrim();
    // IsOpen() turns false when the close starts, not when it ends.
    EXPECT_FALSE(drawer->IsOpen());
    // The entry has to stay on the stack while the panel closes. If it left at the start, the
    // listener would find the stack empty and send the game to the background.
    driver.Back();
    tapScrim();
    drawer->close();
    after(DrawerPresenter::SlideSeconds);
    // On a drawer already closed this must do nothing, not even call CloseCallback.
    drawer->close();
    after(DrawerPresenter::SlideSeconds);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(task.moves, 0) << "the back press during the close sent the game away";
    EXPECT_TRUE(BackState::Shared().Empty());
}

TEST_F(DrawerTest, OpenedWithoutBackItLeavesTheStackAlone) {
    // Stands for another owner's entry. A drawer opened without back that still popped on closing
    // would remove this one and leave a size of 0.
    BackState::Shared().Push([] {});
    drawer->Open(false);
    after(DrawerPresenter::SlideSeconds);
    drawer->close();
    after(DrawerPresenter::SlideSeconds);
    EXPECT_EQ(BackState::Shared().Size(), 1u);
    EXPECT_EQ(closes, 1);
}

TEST_F(DrawerTest, TheSwallowTakesTheTapsMeantForTheScrim) {
    drawer->Open(true);
    after(DrawerPresenter::SlideSeconds);
    // While active, the swallow lies over the scrim and takes its taps, so the drawer stays open.
    drawer->Swallow->SetActive(true);
    tapScrim();
    after(DrawerPresenter::SlideSeconds);
    EXPECT_TRUE(drawer->IsOpen());
}

}  // namespace
}  // namespace hd::test
