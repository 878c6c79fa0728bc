#pragma once
// The name and description of one hero, skill, candy or relic ("Text/ja/Relic/12").
// Hero names also fill the {player} and {target} placeholders of story scripts.
#include <string>

namespace hd {

struct ItemTextMaster {
    std::string Name;
    std::string Desc;
};

}  // namespace hd
