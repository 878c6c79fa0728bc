#pragma once
// The fixed texts of the tavern ("Text/ja/Tavern"): app bar and menu, title and new
// game, hero detail, the three staff members and their services, and the heroes'
// lines in the hall. Arrays of strings are message pages.
#include <string>
#include <vector>

namespace hd {

struct TavernTextMasterTweet {
    std::vector<std::string> Tweet;
};

struct TavernTextMaster {
    using TavernTextMasterTweet = hd::TavernTextMasterTweet;

    std::string AppTitle;
    std::string MenuReport;
    std::string MenuCredit;
    std::string MenuVolume;
    std::string MenuHistory;
    std::string PressStart;
    std::string NewGame;
    std::string Continue;
    std::string NewGameDialogTitle;
    std::string NewGameDialogDesc;
    std::string NewGameDialogOK;
    std::string NewGameDialogCancel;
    std::string NewGameDialogHeroSwitch;
    std::string PickTarget;
    std::string SkillUnlock;
    std::string SwitchHero;
    std::string LibName;  // {0} = completion rate
    std::vector<std::string> LibMessage;
    std::vector<std::string> LibMessageSecond;
    std::vector<std::string> LibMessageThird;
    std::vector<std::string> LibMessageFinal;
    std::vector<std::string> LibMessageReview;
    std::string LibReviewLeft;
    std::string LibReviewRight;
    std::string LibTitleHero;  // {0} = collected, {1} = existing
    std::string LibTitleRelic;
    std::string LibTitleCandy;
    std::string LibTitleMission;
    std::string SisterName;
    std::vector<std::string> SisterRestMessage;
    std::vector<std::string> SisterConfirmMessage;
    std::string SisterConfirmLeft;
    std::string SisterConfirmRight;
    std::vector<std::string> SisterSuccessMessage;
    std::vector<std::string> SisterFailMessage;
    std::string SisterSuccessLeft;
    std::string SisterSuccessRight;
    std::string SisterNotificationMessage;
    std::string SisterCandoSnackbarMesssage;
    std::string SisterCandoSnackbarAction;
    std::string LotteryCandoSnackbarMesssage;
    std::string LotteryCandoSnackbarAction;
    std::string LotteryName;
    std::vector<std::string> LotteryMessage;
    std::string LotteryRate;  // {0} = chance in percent
    std::string LotteryCommit;
    std::string LotteryStopMessage;
    std::string DialogHeroUnlockTitle;
    std::string DialogHeroUnlockDesc;  // {0} = hero names
    std::string DialogHeroUnlockOK;
    std::vector<TavernTextMasterTweet> HeroTweet;  // by hero ID
};

}  // namespace hd
