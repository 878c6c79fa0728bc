/*
 * Checks the desktop notification schedule with a launcher, clock and report sink supplied by the
 * fixture, so no notice is shown and no real time passes. A restart is played by making a second
 * scheduler over the same folder: Initialize reads the stored file and Poll launches what has come
 * due.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/NotificationScheduler.h"

namespace hd {
namespace {

namespace fs = std::filesystem;

class NotificationTest : public ::testing::Test {
protected:
    NotificationTest() {
        dir = fs::path(HD_BINARY_DIR) / "test-tmp" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A file left by an earlier run would be loaded as pending notices.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    DesktopNotifications make() {
        // The callbacks hold the fixture's this and read now at each call, so changing the field
        // moves the time of schedulers already made.
        return DesktopNotifications(
            dir,
            [this](const std::vector<std::string>& argv) {
                launched.push_back(argv);
                return true;
            },
            [this] { return now; }, [this](const std::string& m) { reports.push_back(m); });
    }
    void write(const std::string& text) { std::ofstream(dir / "notifications.json") << text; }

    fs::path dir;
    double now = 1'000'000;
    std::vector<std::vector<std::string>> launched;
    std::vector<std::string> reports;
};

TEST_F(NotificationTest, ScheduleSurvivesARestartAndShowsOnceWhenDue) {
    {
        // This scheduler is gone at the end of the block, so the next one can know the notice only
        // from disk.
        auto scheduler = make();
        scheduler.Initialize();
        EXPECT_TRUE(scheduler.Permitted());
        scheduler.Schedule(3600, "-Maria", "The next blessing is ready");
    }
    auto scheduler = make();
    scheduler.Initialize();
    ASSERT_EQ(scheduler.Pending().size(), 1u);
    EXPECT_EQ(scheduler.Pending()[0].Due, 1'000'000 + 3600);
    now += 3599;
    scheduler.Poll();
    EXPECT_TRUE(launched.empty());
    // The notice is due at the exact second, 3600 after scheduling, and not at 3599. The second
    // Poll must not launch it again.
    now += 1;
    scheduler.Poll();
    scheduler.Poll();
    ASSERT_EQ(launched.size(), 1u);
    // The -- ends the options, so a title that starts with a dash is not read as one.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"notify-send", "--", "-Maria",
                                                     "The next blessing is ready"}));
    auto reread = make();
    reread.Initialize();
    EXPECT_TRUE(reread.Pending().empty());  // shown notices leave the file
    EXPECT_TRUE(reports.empty());
}

TEST_F(NotificationTest, CancelAllEmptiesTheSchedule) {
    auto scheduler = make();
    scheduler.Schedule(10, "a", "1");
    scheduler.Schedule(20, "b", "2");
    scheduler.CancelAll();
    auto reread = make();
    reread.Initialize();
    EXPECT_TRUE(reread.Pending().empty());
    // Past both due times, 10 and 20, so a notice that survived would be launched here.
    now += 100;
    reread.Poll();
    EXPECT_TRUE(launched.empty());
}

TEST_F(NotificationTest, BrokenFileIsReportedWithItsNameAndStartsEmpty) {
    write("{\"pending\": [");
    auto broken = make();
    broken.Initialize();
    EXPECT_TRUE(broken.Pending().empty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("notifications.json"), std::string::npos);

    reports.clear();
    // The first entry has no message: it alone is skipped and reported by its index, and the
    // second is kept.
    write(R"({"pending": [{"due": 5, "title": "t"}, {"due": 6, "title": "u", "message": "m"}]})");
    auto partial = make();
    partial.Initialize();
    ASSERT_EQ(partial.Pending().size(), 1u);
    EXPECT_EQ(partial.Pending()[0].Title, "u");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("pending[0]"), std::string::npos);
}

}  // namespace
}  // namespace hd
