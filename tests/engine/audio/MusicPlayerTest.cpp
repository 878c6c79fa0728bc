/*
 * Steps volume fades by hand and reads the result back from SDL_mixer's channels, so a fade can be
 * looked at exactly halfway. The fixture holds in-memory tones and the Tweener; a test then builds
 * a mixer, a clip library on it and a player on both, and moves the fades on with Update. The four
 * tests that need exact channel volumes skip when no device opens, while the other two also cover
 * a mixer built without a device.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <vector>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/VolumeTween.h"

namespace hd {
namespace {

class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest() {
        reader.Files["Music/a.wav"] = test::ToneWav(0.5);
        reader.Files["Music/b.wav"] = test::ToneWav(0.5);
    }
    // Volumes of the music channels that play, in channel order.
    static std::vector<int> musicVolumes() {
        std::vector<int> volumes;
        // Mix_Volume with -1 reads a volume and leaves it as it is. A channel playing at volume 0
        // is listed too; a stopped one is not.
        for (int i = 0; i < 4; ++i) {
            if (Mix_Playing(i)) {
                volumes.push_back(Mix_Volume(i, -1));
            }
        }
        return volumes;
    }

    test::MemoryReader reader;
    Tweener tweener;
};

TEST_F(MusicPlayerTest, CrossFadeTradesOnePieceForTheOther) {
    AudioMixer mixer;
    if (mixer.Silent()) {
        GTEST_SKIP() << "no audio device";
    }
    ClipLibrary clips(reader, mixer);
    MusicPlayer player(mixer, clips, tweener);
    player.Play("Music/a");
    // SDL_mixer's full volume is 128, reached at once when no fade time is given.
    EXPECT_EQ(musicVolumes(), (std::vector<int>{128}));
    player.Play("Music/b", 1.0);
    EXPECT_EQ(player.Current(), "Music/b");
    tweener.Update(0.5);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{64, 64}));
    tweener.Update(0.5);
    // One entry, not {0, 128}: the faded piece has been stopped, not left playing in silence.
    EXPECT_EQ(musicVolumes(), (std::vector<int>{128}));
    EXPECT_FALSE(tweener.Active());
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(MusicPlayerTest, FadeOutThenInStartsTheNewPieceWhenTheOldIsQuiet) {
    AudioMixer mixer;
    if (mixer.Silent()) {
        GTEST_SKIP() << "no audio device";
    }
    ClipLibrary clips(reader, mixer);
    MusicPlayer player(mixer, clips, tweener);
    player.Play("Music/a");
    // The time counts for either half: 0.5 s out, then 0.5 s in, hence 64, 0, 64 and 128 at steps
    // of 0.25.
    player.Play("Music/b", 0.5, MusicPlayer::Transition::outIn);
    tweener.Update(0.25);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{64}));
    tweener.Update(0.25);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{0}));  // b has just started, silent
    tweener.Update(0.25);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{64}));
    tweener.Update(0.25);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{128}));
}

TEST_F(MusicPlayerTest, ScreensFadeThePlayerVolumeOverTransitionsAndTheBgmParameter) {
    AudioMixer mixer;
    if (mixer.Silent()) {
        GTEST_SKIP() << "no audio device";
    }
    ClipLibrary clips(reader, mixer);
    MusicPlayer player(mixer, clips, tweener);
    // -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5, so full volume reads 64 here and half of
    // the fade 32.
    mixer.SetFloat("bgm", -6.0206f);
    player.Play("Music/a");
    EXPECT_EQ(musicVolumes(), (std::vector<int>{64}));
    FadeVolume(tweener, player, 0, 0.5)->SetEase(Ease::linear);
    tweener.Update(0.25);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{32}));
    tweener.Update(0.25);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{0}));
    player.Play("Music/b", 0.2);  // switching keeps the faded volume
    tweener.Update(0.2);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{0}));
    EXPECT_EQ(player.Volume(), 0);
    FadeVolume(tweener, player, 1, 0.5);
    tweener.Update(0.5);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{64}));
}

TEST_F(MusicPlayerTest, NewPieceDuringAFadeOutTakesOverFromWhatIsStillHeard) {
    AudioMixer mixer;
    if (mixer.Silent()) {
        GTEST_SKIP() << "no audio device";
    }
    ClipLibrary clips(reader, mixer);
    MusicPlayer player(mixer, clips, tweener);
    player.Play("Music/a");
    player.Stop(1.0);
    tweener.Update(0.5);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{64}));
    player.Play("Music/b", 0.5);
    tweener.Update(0.25);
    // Stop had brought a down to 64; the new fade takes it on from there to 0, so halfway gives
    // 32, while b is at half of 128.
    EXPECT_EQ(musicVolumes(), (std::vector<int>{32, 64}));
    tweener.Update(0.25);
    EXPECT_EQ(musicVolumes(), (std::vector<int>{128}));
}

TEST_F(MusicPlayerTest, SamePieceKeepsPlayingAndStopFadesOut) {
    // Runs with or without a device: the states must agree either way.
    for (bool device : {false, true}) {
        AudioMixer mixer(device);
        ClipLibrary clips(reader, mixer);
        MusicPlayer player(mixer, clips, tweener);
        player.Play("Music/a");
        player.Play("Music/a", 1.0);
        EXPECT_FALSE(tweener.Active());  // no transition to itself
        EXPECT_TRUE(player.IsPlaying());
        player.Stop(0.5);
        // The state changes as soon as Stop is called, while the sound still has its 0.5 s to
        // fade.
        EXPECT_EQ(player.Current(), "");
        EXPECT_FALSE(player.IsPlaying());
        tweener.Update(0.5);
        if (!mixer.Silent()) {
            EXPECT_TRUE(musicVolumes().empty());
        }
    }
}

TEST(VolumeTweenTest, FadeEndsOnTimeAndOutlivesItsSourceSafely) {
    AudioMixer mixer(false);
    Tweener tweener;
    AudioSource source(mixer);
    FadeVolume(tweener, source, 0, 0.5);
    // Thirty steps of 1/60 make 0.5 s only up to rounding, and the fade must still end on the last
    // of them.
    for (int i = 0; i < 30; ++i) {
        tweener.Update(1.0 / 60);
    }
    EXPECT_EQ(source.Volume(), 0);
    EXPECT_FALSE(tweener.Active());

    auto gone = std::make_unique<AudioSource>(mixer);
    auto fade = FadeVolume(tweener, *gone, 0, 0.5);
    tweener.Update(0.1);
    // The source goes a fifth of the way into its fade.
    gone.reset();
    tweener.Update(0.5);  // nothing to touch any more, and no harm done
    EXPECT_TRUE(fade->IsFinished());
}

}  // namespace
}  // namespace hd
