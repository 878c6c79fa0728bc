/*
 * Tests the two things kept beside a save: the player's settings and the record of story lines
 * already read. Settings go through the Store, in a folder and in memory, and must come back
 * equal, fall back to defaults for absent keys and name the key of a bad value. Read lines gather
 * in a ReadLines object and reach storage on Flush, in a file of their own.
 */
#include "context/PlayerSettings.h"

#include <gtest/gtest.h>

#include "context/ReadLines.h"
#include "context/Store.h"
#include "context/TempDir.h"

namespace hd {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

class PlayerSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { Store::UseMemory(); }
    TempDir dir;
};

TEST_F(PlayerSettingsTest, AbsentKeysReadAsTheDefaultsAndAllRoundTrip) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "memory");
        if (folder) {
            Store::UseFolder(dir.Path() / "saves");
        } else {
            Store::UseMemory();
        }
        // Read before anything is saved in this store, so each value has to come from the
        // defaults.
        const PlayerSettings defaults = Store::LoadPlayerSettings();
        EXPECT_EQ(defaults, PlayerSettings{});
        EXPECT_EQ(defaults.LettersPerSecond(), 20);  // the pace the story always had
        EXPECT_FALSE(defaults.AutoAdvance);
        EXPECT_FALSE(defaults.SkipRead);

        PlayerSettings s;
        // An instant text speed is expected as 0 letters per second further down, so 0 means no
        // pacing, not a standstill.
        s.Speed = TextSpeed::instant;
        s.AutoAdvance = true;
        s.AutoDelay = 4;
        s.SkipRead = true;
        s.UiScale = 125;
        s.ReducedMotion = true;
        s.HighContrast = true;
        s.HintsSeen = {hint::Shop, hint::DiceCheck};
        Store::SetVolume(0.5f, 0.25f);
        Store::SavePlayerSettings(s);
        EXPECT_EQ(Store::LoadPlayerSettings(), s);
        EXPECT_EQ(Store::LoadPlayerSettings().LettersPerSecond(), 0);
        // The volumes beside them are untouched.
        EXPECT_EQ(Store::VolumeSe(), 0.25f);
    }
    // The store is in memory by now, but the file from the first round is still in the folder. The
    // speed is written as a word, not as a number.
    const std::string file = ReadFile(dir.Path() / "saves" / "settings.json");
    EXPECT_NE(file.find("\"text_speed\": \"instant\""), std::string::npos) << file;
}

TEST_F(PlayerSettingsTest, ABadValueNamesTheFileAndTheKey) {
    struct Case {
        const char* Key;
        const char* Value;
    };
    // Value is raw JSON text, so "\"2\"" is a string where a number belongs. Present but null is
    // an error, unlike an absent key, and ui_scale refuses 99 and 200 as well as the fraction
    // 110.5.
    const Case cases[] = {
        {"text_speed", "\"warp\""},
        {"text_speed", "2"},
        {"auto_advance", "1"},
        {"auto_advance_delay", "-1"},
        {"auto_advance_delay", "\"2\""},
        {"skip_read", "null"},
        {"ui_scale", "200"},
        {"ui_scale", "99"},
        {"ui_scale", "110.5"},
        {"reduced_motion", "\"yes\""},
        {"high_contrast", "0"},
        {"hints_seen", "\"shop\""},
        {"hints_seen", "[\"shop\", 3]"},
    };
    Store::UseFolder(dir.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " = " + c.Value);
        // For ui_scale and 200 this writes {"volume_bgm": 0.5, "ui_scale": 200}: one good key
        // beside the bad one.
        WriteFile(dir.Path() / "settings.json",
                  std::string("{\"volume_bgm\": 0.5, \"") + c.Key + "\": " + c.Value + "}");
        try {
            Store::LoadPlayerSettings();
            ADD_FAILURE() << "loaded";
        } catch (const StoreError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("settings.json: " + std::string(c.Key) + ": expected"),
                      std::string::npos)
                << message;
        }
        // The volume beside it still reads.
        EXPECT_EQ(Store::VolumeBgm(), 0.5f);
    }
}

TEST_F(PlayerSettingsTest, ReadLinesGatherAndWriteOnlyWhenFlushed) {
    MemoryStorage& memory = Store::UseMemory();
    ReadLines read = ReadLines::Load();
    EXPECT_FALSE(read.Has("1_1", 3));
    read.Mark("1_1", 3);
    read.Mark("1_1", 5);
    read.Mark("2_4", 3);
    EXPECT_TRUE(read.Has("1_1", 3));
    EXPECT_FALSE(read.Has("1_1", 4));
    // Marks are visible through Has at once but have not been written yet.
    EXPECT_EQ(memory.ReadWrites, 0);
    read.Flush();
    read.Flush();
    read.Mark("1_1", 3);  // already read: nothing new to write
    read.Flush();
    // Three flushes, one write: the second had nothing new, and the third followed a mark that was
    // already there.
    EXPECT_EQ(memory.ReadWrites, 1);
    ReadLines again = ReadLines::Load();
    EXPECT_TRUE(again.Has("2_4", 3));
    EXPECT_FALSE(again.Has("2_4", 5));
}

TEST_F(PlayerSettingsTest, ReadLinesLiveInTheirOwnFileAndADamagedOneIsNamed) {
    Store::UseFolder(dir.Path());
    ReadLines read;
    read.Mark("3_2", 7);
    read.Flush();
    // A new object loaded from the folder, so the line can only come from the file that Flush
    // wrote.
    EXPECT_TRUE(ReadLines::Load().Has("3_2", 7));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "settings.json"));
    EXPECT_NE(ReadFile(dir.Path() / "ReadLines.json").find("\"3_2\""), std::string::npos);

    // The 7 is fine and "eight" is not: one bad entry refuses the whole load, and the message
    // names the story key it stands under.
    WriteFile(dir.Path() / "ReadLines.json", R"({"read_lines": {"3_2": [7, "eight"]}})");
    try {
        ReadLines::Load();
        ADD_FAILURE() << "loaded";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("ReadLines.json: read_lines.3_2: expected"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace hd
