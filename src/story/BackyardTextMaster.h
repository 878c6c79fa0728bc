#pragma once
// What the staff say to the player's hero in the backyard ("Text/ja/Backyard"), one
// line per visit in turn.
#include <string>
#include <vector>

namespace hd {

struct BackyardTextMaster {
    std::vector<std::string> Sister;
    std::vector<std::string> Lib;
    std::vector<std::string> LibSecond;  // from a completion rate of 50
    std::vector<std::string> Lib100;     // at a completion rate of 100
    std::vector<std::string> Miko;
};

}  // namespace hd
