/*
 * Checks the path of a sound from the bytes in a reader, through ClipLibrary and AudioSource, to
 * the volume on an SDL_mixer channel. The decibel math and the source states are tested on a
 * silent mixer, so they run on a machine without sound. Checks that need a real device ask
 * Silent() first and are skipped without one. The clips are short generated tones kept in memory.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"

namespace hd {
namespace {

TEST(AudioMixerTest, DecibelsAndGain) {
    struct Case {
        float decibels, gain;
    };
    // The gain is 10^(dB / 20), so -20 gives 0.1. The floor of -80 counts as full silence: the
    // formula would give 0.0001 there, which the tolerance of 1e-5 would not accept as 0.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-60, 0.001f},
                   Case{-80, 0}, Case{-120, 0}}) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-5) << c.decibels;
    }
    // The logarithm of 0 has no finite value, so the floor is returned instead.
    EXPECT_EQ(AudioMixer::GainToDecibels(0), -80);
    EXPECT_NEAR(AudioMixer::GainToDecibels(0.001f), -60, 1e-4);
    EXPECT_NEAR(AudioMixer::GainToDecibels(1), 0, 1e-6);
}

TEST(AudioMixerTest, ExposesBgmAndSeOnlyAndKeepsThemInRange) {
    // Built with false the mixer stays silent, so this test needs no audio device.
    AudioMixer mixer(false);
    EXPECT_EQ(mixer.GetFloat("bgm"), 0);
    mixer.SetFloat("bgm", -6.0206f);
    // Below the floor, so it is held at -80, where the gain is exactly 0.
    mixer.SetFloat("se", -200);
    EXPECT_NEAR(mixer.Gain(AudioGroup::bgm), 0.5f, 1e-5);
    EXPECT_EQ(mixer.GetFloat("se"), -80);
    EXPECT_EQ(mixer.Gain(AudioGroup::se), 0);
    try {
        mixer.SetFloat("voice", 0);
        FAIL() << "unknown parameter accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("voice"), std::string::npos);
    }
}

TEST(AudioMixerTest, SilentMixerKeepsSourceStates) {
    test::MemoryReader reader;
    reader.Files["Sound/loop.wav"] = test::ToneWav(0.1);
    AudioMixer mixer(false);
    ClipLibrary clips(reader, mixer);
    AudioSource source(mixer);
    source.SetClip(clips.Get("Sound/loop"));
    // A loop has no end of its own, so even a silent source reports it as playing until Stop.
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Above the range, so it is held at 1.
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(false);
    source.Play();  // a silent one-shot is over at once
    EXPECT_FALSE(source.IsPlaying());
}

// Volume SDL_mixer gives the channel playing a sound, or -1 when none plays.
int playingChannelVolume(int first, int last) {
    // The range leaves out last, so 4 and 36 cover channels 4 to 35. The first playing channel
    // wins, which gives a clear answer only while a single sound plays.
    for (int i = first; i < last; ++i) {
        if (Mix_Playing(i)) {
            // A volume of -1 asks SDL_mixer for the current value without changing it.
            return Mix_Volume(i, -1);
        }
    }
    return -1;
}

TEST(AudioMixerTest, DeviceVolumeIsSourceVolumeTimesGroupGain) {
    test::MemoryReader reader;
    reader.Files["Sound/loop.wav"] = test::ToneWav(0.2);
    AudioMixer mixer;
    if (mixer.Silent()) {
        GTEST_SKIP() << "no audio device: " << mixer.DeviceError();
    }
    ClipLibrary clips(reader, mixer);
    auto clip = clips.Get("Sound/loop");
    ASSERT_TRUE(clip->Audible());
    {
        AudioSource source(mixer);
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetVolume(0.5f);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        // Full volume in SDL_mixer is 128, and the source plays at 0.5 with the group at gain 1,
        // hence 64.
        EXPECT_EQ(playingChannelVolume(4, 36), 64);
        // -6.0206 dB is a gain of 0.5, which halves the 64 to 32 while the loop keeps running.
        mixer.SetFloat("se", -6.0206f);  // applies to what already plays
        EXPECT_EQ(playingChannelVolume(4, 36), 32);
        mixer.SetFloat("bgm", -80);  // the other group leaves it alone
        EXPECT_EQ(playingChannelVolume(4, 36), 32);
        source.PlayOneShot(clip, 0.5f);
        // Ends the loop, so the one-shot is the only sound left to find. Its volume is 128 * 0.5
        // (source) * 0.5 (group) * 0.5 (its own scale) = 16.
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(playingChannelVolume(4, 36), 16);  // the one-shot plays on
    }
    EXPECT_EQ(playingChannelVolume(0, 36), -1);  // a destroyed source stops its sounds

    // While the app is in the background, even a sound started then stays held.
    // (SDL_mixer marks a pause with the tick count, so a pause at tick 0 would not hold.)
    while (SDL_GetTicks64() == 0) {
    }
    mixer.SetPaused(true);
    AudioSource late(mixer);
    late.SetClip(clip);
    late.SetLoop(true);
    late.Play();
    // For channel -1 Mix_Paused returns the number of paused channels, so 1 is the loop started
    // during the pause.
    EXPECT_EQ(Mix_Paused(-1), 1);
    mixer.SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST(ClipLibraryTest, FindsTheFileByKindAndReportsAMissingOneOnce) {
    test::MemoryReader reader;
    // Both names have a broken .ogg beside a good .wav, so the outcome shows which one is
    // preferred: the .ogg for Music, the .wav for Sound.
    reader.Files["Music/a.ogg"] = "not really ogg";
    reader.Files["Music/a.wav"] = test::ToneWav(0.05);
    reader.Files["Music/b.wav"] = test::ToneWav(0.05);
    reader.Files["Sound/tap.wav"] = test::ToneWav(0.05);
    reader.Files["Sound/tap.ogg"] = "not really ogg";
    std::vector<std::string> reports;
    AudioMixer mixer;
    ClipLibrary clips(reader, mixer, [&](const std::string& m) { reports.push_back(m); });

    auto tap = clips.Get("Sound/tap");
    EXPECT_FALSE(tap->Missing());
    EXPECT_EQ(clips.Get("Sound/tap"), tap);  // shared while held
    // Only a .wav exists for this one, so music falls back to it when there is no .ogg.
    EXPECT_FALSE(clips.Get("Music/b")->Missing());
    if (!mixer.Silent()) {
        EXPECT_TRUE(tap->Audible());
        // Music prefers the .ogg, which here is broken: reported, and silent.
        EXPECT_FALSE(clips.Get("Music/a")->Audible());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("Music/a.ogg"), std::string::npos);
        // Emptied so that the count below covers Sound/none alone.
        reports.clear();
    }

    auto missing = clips.Get("Sound/none");
    EXPECT_TRUE(missing->Missing());
    EXPECT_FALSE(missing->Audible());
    // Lets go of the clip, so the next Get cannot just hand back the one still held. The missing
    // file must be reported once even so.
    missing.reset();
    clips.Get("Sound/none");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Sound/none"), std::string::npos);

    // A missing clip plays as silence without fuss.
    AudioSource source(mixer);
    source.SetClip(clips.Get("Sound/none"));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSystemTest, IsReachableWhileItLivesAndPlaysInterfaceSounds) {
    test::MemoryReader reader;
    reader.Files["Sound/tap.wav"] = test::ToneWav(0.05);
    std::vector<std::string> reports;
    EXPECT_FALSE(AudioSystem::Exists());
    {
        // The object can be reached through Current() from its construction until the end of this
        // block; afterwards Exists() is false and Current() throws.
        AudioSystem audio(reader, true, [&](const std::string& m) { reports.push_back(m); });
        EXPECT_EQ(&AudioSystem::Current(), &audio);
        audio.PlaySound("Sound/tap");
        audio.PlaySound("Sound/none");
        audio.PlaySound("Sound/none");
        // Two plays of the missing sound give a single report.
        EXPECT_EQ(reports.size(), 1u);
        if (!audio.Mixer().Silent()) {
            // With no volume set anywhere, the sound plays at SDL_mixer's full 128.
            EXPECT_EQ(playingChannelVolume(4, 36), 128);
        }
    }
    EXPECT_FALSE(AudioSystem::Exists());
    EXPECT_THROW(AudioSystem::Current(), std::logic_error);
}

}  // namespace
}  // namespace hd
