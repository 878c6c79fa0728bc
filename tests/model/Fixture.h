#pragma once
// The small master set under tests/fixtures/master, loaded once, and a way to rebuild a
// Level from edited masters (which checks them again).
#include <filesystem>

#include "model/Level.h"

namespace hd::test {

inline std::filesystem::path FixtureMasterDir() {
    return std::filesystem::path(HD_TEST_DIR) / "fixtures" / "master";
}

inline const Level& FixtureLevel() {
    static const Level level = Level::Load(FixtureMasterDir());
    return level;
}

inline Level Rebuild(const Level& l) {
    return Level(l.MasterDefault, l.Deck, l.Candy, l.Relic, l.RelicRare, l.Hero, l.Skill,
                 l.Mission);
}

}  // namespace hd::test
