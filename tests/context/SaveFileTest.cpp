/*
 * Exercises a keyed JSON save file on a real temporary folder. Each test builds a SaveFile over a
 * TempDir, drives its saves, loads and deletes, then looks at both the answers and the raw folder.
 * Failures are compared as message text through errorOf, and entries counts what is left in the
 * folder. The rule behind the failure tests is that a save either replaces the file as a whole or
 * leaves its old bytes alone.
 */
#include "context/SaveFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <system_error>

#include "context/StoreError.h"
#include "context/TempDir.h"

namespace hd {
namespace {

using nlohmann::json;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Counts direct children, dot files included, so a result of 1 proves that no hidden temporary
// stands beside the save file.
size_t entries(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}

// An empty result means that nothing was thrown, so a find() on it gives npos and the EXPECT_NE of
// the caller fails. An exception of another type passes through and fails the test by itself.
template <typename F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const StoreError& e) {
        return e.what();
    }
    return "";
}

TEST(SaveFileTest, KeysShareTheFileAndTheFolderIsCreatedOnFirstSave) {
    TempDir dir;
    // Neither "a" nor "b" exists yet, so the first Exists must answer false without a folder to
    // look into.
    SaveFile file(dir.Path() / "a" / "b", "Profile.json");
    EXPECT_FALSE(file.Exists("x"));
    file.Save("x", 1);
    file.Save("y", json{{"v", 2}});
    file.Save("x", 3);  // replaces the whole record under its key
    EXPECT_EQ(file.Load("x"), 3);
    EXPECT_EQ(file.Load("y"), (json{{"v", 2}}));
    file.Delete("x");
    EXPECT_FALSE(file.Exists("x"));
    EXPECT_TRUE(file.Exists("y"));
    EXPECT_EQ(entries(dir.Path() / "a" / "b"), 1u);  // no temporary file left behind
    EXPECT_NE(errorOf([&] { file.Load("x"); }).find("Profile.json: no record \"x\""),
              std::string::npos);
}

TEST(SaveFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    SaveFile good(dir.Path(), "GameState.json");
    good.Save("single_game_state", json{{"Turn", 4}});
    const auto before = ReadFile(dir.Path() / "GameState.json");

    // A disk that fills up half way through the write.
    SaveFile full(dir.Path(), "GameState.json", [](int fd, std::string_view bytes) {
        // Half of the bytes really reach the descriptor before the throw, so there is a partial
        // file to clean up.
        WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2));
        throw std::system_error(ENOSPC, std::generic_category());
    });
    auto error = errorOf([&] { full.Save("single_game_state", json{{"Turn", 5}}); });
    EXPECT_NE(error.find("GameState.json: cannot save"), std::string::npos) << error;
    // The system's own text for the error must stay in the message, not just the name of the file.
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    EXPECT_EQ(ReadFile(dir.Path() / "GameState.json"), before);
    EXPECT_EQ(entries(dir.Path()), 1u);
    EXPECT_EQ(good.Load("single_game_state"), (json{{"Turn", 4}}));
}

TEST(SaveFileTest, OldTemporariesOfAKilledSaveAreSweptAway) {
    TempDir dir;
    // The three names differ in one respect each: fresh has the same target as stale but a new
    // time, other has the old time but another target. Only old and own together may be removed.
    const auto stale = dir.Path() / ".GameState.json.a1B2c3";
    const auto fresh = dir.Path() / ".GameState.json.d4E5f6";
    const auto other = dir.Path() / ".UserState.json.a1B2c3";
    for (const auto& p : {stale, fresh, other})
        WriteFile(p, "{");
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(stale, hourAgo);
    std::filesystem::last_write_time(other, hourAgo);

    SaveFile(dir.Path(), "GameState.json").Save("single_game_state", 1);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh));  // may be another process's save in flight
    EXPECT_TRUE(std::filesystem::exists(other));  // another file's
}

TEST(SaveFileTest, ATargetThatCannotBeReplacedIsReported) {
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "UserState.json");
    SaveFile file(dir.Path(), "UserState.json");
    EXPECT_NE(
        errorOf([&] { file.Exists("user_state"); }).find("UserState.json: not a regular file"),
        std::string::npos);
    // The folder in the target's place must survive the failed save, and the count below shows
    // that the attempt leaves no temporary.
    EXPECT_NE(errorOf([&] { file.Save("user_state", 1); }).find("UserState.json"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "UserState.json"));
    EXPECT_EQ(entries(dir.Path()), 1u);
}

TEST(SaveFileTest, ADamagedFileIsReportedAndNeverWrittenOver) {
    for (const std::string damaged :
         {"{\"user_state\": {\"Ticket\": 3", "[1, 2]", "", "\x01\x02"}) {
        // The cases include text that is cut off and text that parses but has an array on top, so
        // valid JSON alone is not enough.
        SCOPED_TRACE(damaged);
        TempDir dir;
        WriteFile(dir.Path() / "UserState.json", damaged);
        SaveFile file(dir.Path(), "UserState.json");
        // Saving an unrelated key must fail too: writing a new file with just that key would lose
        // whatever the damaged one still holds.
        for (auto op : std::initializer_list<std::function<void()>>{
                 [&] { file.Exists("user_state"); }, [&] { file.Load("user_state"); },
                 [&] { file.Save("other", 1); }, [&] { file.Save("user_state", 1); },
                 [&] { file.Delete("user_state"); }}) {
            auto error = errorOf(op);
            EXPECT_NE(error.find("UserState.json: damaged save file"), std::string::npos) << error;
        }
        EXPECT_EQ(ReadFile(dir.Path() / "UserState.json"), damaged);
        EXPECT_EQ(entries(dir.Path()), 1u);
    }
}

TEST(SaveFileTest, ASaveSeesWhatChangedTheFileSinceItsLastWrite) {
    TempDir dir;
    SaveFile file(dir.Path(), "GameState.json");
    file.Save("a", 1);
    // Another writer (an older build, a hand) changes the file behind this one's back.
    WriteFile(dir.Path() / "GameState.json", R"({"a": 1, "b": 2})");
    // Key "b" was never saved through this object, so it survives only if Save reads the file
    // again before writing.
    file.Save("a", 3);
    EXPECT_EQ(json::parse(ReadFile(dir.Path() / "GameState.json")), (json{{"a", 3}, {"b", 2}}));

    WriteFile(dir.Path() / "GameState.json", R"({"a": 3, "b": )");
    EXPECT_NE(errorOf([&] { file.Save("a", 4); }).find("damaged save file"), std::string::npos);
    EXPECT_EQ(ReadFile(dir.Path() / "GameState.json"), R"({"a": 3, "b": )");
}

}  // namespace
}  // namespace hd
