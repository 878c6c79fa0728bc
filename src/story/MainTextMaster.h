#pragma once
// The fixed texts of a run ("Text/ja/Main"): the score curtain, spec and card names,
// the dice check, picks and shop, the lines the story screen adds, and the run menus.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Enums.h"

namespace hd {

struct MainTextMasterSpecItem {
    std::string Name;
    std::vector<std::string> Flavor;  // flavour lines of the stats panel
};

struct MainTextMasterSpec {
    MainTextMasterSpecItem Visual;
    MainTextMasterSpecItem Body;
    MainTextMasterSpecItem Intel;
    MainTextMasterSpecItem Luck;

    // The item of a spec; any value outside the four reads Visual.
    const MainTextMasterSpecItem& operator[](SpecType spec) const;
};

struct MainTextMasterCard {
    std::string Visual;
    std::string Body;
    std::string Intel;
    std::string Luck;
    std::string Shop;
    std::string Date;
    std::string Chest;
    std::string Rest;
    std::string Boss;
    std::string Work;

    // The card's name; the four work cards share Work. Throws std::out_of_range for a
    // value that is no card.
    const std::string& operator[](CardType card) const;
};

struct MainTextMaster {
    using MainTextMasterSpec = hd::MainTextMasterSpec;
    using MainTextMasterSpecItem = hd::MainTextMasterSpecItem;
    using MainTextMasterCard = hd::MainTextMasterCard;

    std::string ScorePrefix;
    std::string ScoreSuffix;
    MainTextMasterSpec Spec;
    std::string DiceCheckTitle;  // {0} = spec name
    std::string DiceCheckGoal;
    std::string DiceCheckRoll;
    std::string CandyPickTitle;  // {0} = spec name
    std::string CandyPickDesc;
    std::string RelicPickDesc;
    std::string ShopDesc;
    std::string ShopCancel;
    MainTextMasterCard Card;
    std::vector<std::string> Floor;  // the place word of each floor, index floor − 1
    std::string StoryLiving;         // {0} = living cost
    std::string StoryRelic;          // {0} = hero name, {1} = relic names
    std::string StoryRankup;         // {0} = hero name, {1} = ability name
    std::string StoryDeadHeart;
    std::string StoryDeadEnergy;
    std::string StoryDeadMoney;
    std::string StoryDeadRevival;
    std::string MenuSuspend;
    std::string MenuResign;
    std::string MenuLog;
    std::string MenuVolume;
    // The story's two buttons on the app bar.
    std::string AppbarLog;
    std::string AppbarSkip;
    std::string StoryLogTitle;
    std::string DialogResignTitle;
    std::string DialogResignDesc;
    std::string DialogResignOK;
    std::string DialogResignCancel;

    // The place word of a floor; a floor past the last reads the last, one below the
    // first reads the first, and an empty list reads "".
    const std::string& FloorName(int32_t floor) const;
};

}  // namespace hd
