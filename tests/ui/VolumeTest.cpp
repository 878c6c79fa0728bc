// The volume screen: decibels from a slider value, the mixer following the sliders, and
// the values handed over once however the screen is closed.
#include "ui/VolumePresenter.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Fixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/widget/Button.h"
#include "engine/widget/Slider.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"

namespace hd::test {
namespace {

// 0.001 gives 20 * log10(0.001) = -60. The logarithm of 0 has no finite value, so silence is fixed
// at -80.
TEST(VolumeDbTest, SilenceAtZeroElseTwentyTimesTheLogarithm) {
    struct Case {
        float value, db;
    };
    for (Case c : std::vector<Case>{{0, -80}, {0.001f, -60}, {0.5f, -6.0206f}, {1, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(VolumePresenter::Db(c.value), c.db, 1e-3);
    }
}

class VolumeTest : public UiTest {
protected:
    VolumeTest() {
        // The shared stack outlives a test, so entries left by an earlier one go first.
        BackState::Shared().Clear();
        BackKeyListener::Ensure(scene(), BackState::Shared(), task);
        // Lies under the volume screen and counts the presses that get past it.
        BackState::Shared().Push([this] { ++belowBacks; });
        // Both channels start at 0 dB so that a write on opening would show: the slider's 0.8 is
        // about -1.94 dB.
        mixer().SetFloat("bgm", 0);
        mixer().SetFloat("se", 0);
        volume = &VolumePresenter::Create(
            scene(), {0.8f, 0.3f}, [this](VolumePresenter::Volumes v) { stored.push_back(v); });
        after(0.1);
    }
    // The bottom entry captures this, so it has to leave the shared stack before the fixture is
    // gone.
    ~VolumeTest() override { BackState::Shared().Clear(); }

    AudioMixer& mixer() { return AudioSystem::Current().Mixer(); }
    // Taps a slider at a fraction of its width.
    void tapSlider(Slider& slider, float at) {
        Rect r = slider.GetNode().WorldRect();
        driver.Tap({r.X + r.W * at, r.Y + r.H / 2});
    }

    CountingTask task;
    // Set to null once the screen has closed, which tells the next round to create a new one.
    VolumePresenter* volume = nullptr;
    // A list, so that a second hand-over shows as a second element.
    std::vector<VolumePresenter::Volumes> stored;
    int belowBacks = 0;
};

TEST_F(VolumeTest, TheSlidersStartAtTheStoredValuesAndMoveTheMixer) {
    EXPECT_FLOAT_EQ(volume->BGM->Value(), 0.8f);
    EXPECT_FLOAT_EQ(volume->SE->Value(), 0.3f);
    // Opening changes nothing that is heard.
    EXPECT_FLOAT_EQ(mixer().GetFloat("bgm"), 0);
    KeepScreenshot(driver, "volume.png");
    tapSlider(*volume->BGM, 0.5f);
    EXPECT_NEAR(volume->BGM->Value(), 0.5f, 0.01f);
    // Compared with the slider's own value, because the tap need only land within 0.01 of the
    // middle.
    EXPECT_NEAR(mixer().GetFloat("bgm"), VolumePresenter::Db(volume->BGM->Value()), 1e-4);
    tapSlider(*volume->SE, 0);
    EXPECT_FLOAT_EQ(volume->SE->Value(), 0);
    EXPECT_FLOAT_EQ(mixer().GetFloat("se"), -80);
    // Moving one slider leaves the other channel where it was.
    EXPECT_NEAR(mixer().GetFloat("bgm"), VolumePresenter::Db(volume->BGM->Value()), 1e-4);
}

TEST_F(VolumeTest, TheBackKeyStoresTheValuesAsTheCloseButtonDoes) {
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "back key" : "close button");
        stored.clear();
        if (!volume)
            volume = &VolumePresenter::Create(
                scene(), {0.8f, 0.3f}, [this](VolumePresenter::Volumes v) { stored.push_back(v); });
        after(0.1);
        volume->BGM->SetValue(0.25f);
        volume->SE->SetValue(0.75f);
        if (byBack)
            driver.Back();
        else
            ASSERT_TRUE(driver.Click(volume->CloseButton->GetNode()));
        // A second press during the close stores nothing more and reaches nothing below.
        driver.Back();
        driver.Frame();
        driver.Frame();
        // Stops here on a wrong count, since the next lines index the first element.
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_FLOAT_EQ(stored[0].Bgm, 0.25f);
        EXPECT_FLOAT_EQ(stored[0].Se, 0.75f);
        EXPECT_EQ(driver.Find("Volume"), nullptr);
        EXPECT_EQ(BackState::Shared().Size(), 1u);
        EXPECT_EQ(belowBacks, 0);
        // The screen has left the scene by now, so the old pointer must not be used again.
        volume = nullptr;
    }
}

// Apply needs only a mixer, no screen: 0 goes to -80 dB and 0.5 to about -6.02 dB.
TEST(VolumeApplyTest, TheStoredVolumesSetTheMixerAtStart) {
    AudioMixer mixer(false);
    VolumePresenter::Apply(mixer, {0, 0.5f});
    EXPECT_FLOAT_EQ(mixer.GetFloat("bgm"), -80);
    EXPECT_NEAR(mixer.GetFloat("se"), -6.0206f, 1e-3);
}

}  // namespace
}  // namespace hd::test
