// The day's tune by floor: training and chest days change with the floor, every other
// tune stays as its script names it, and each tune the run can ask for is in data/.
#include <gtest/gtest.h>

#include <filesystem>

#include "turn/FloorMusic.h"

namespace hd {
namespace {

TEST(FloorMusic, TrainingDaysPlayTheirFloorsTune) {
    struct Case {
        const char* music;
        int32_t floor;
        const char* played;
    };
    const Case cases[] = {
        {"daily", 1, "daily"},         {"daily", 2, "daily_cave"},   {"daily", 3, "daily_tower"},
        {"daily", 4, "daily_castle"},  {"daily", 5, "daily_castle"}, {"work", 3, "work"},
        {"boss_cave", 2, "boss_cave"}, {"date", 4, "date"},
    };
    for (const auto& c : cases) {
        const std::string played = FloorMusic(c.music, c.floor);
        EXPECT_EQ(played, c.played) << c.music << " on floor " << c.floor;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(HD_SOURCE_DATA_DIR) / "Music" /
                                            (played + ".ogg")))
            << played;
    }
}

}  // namespace
}  // namespace hd
