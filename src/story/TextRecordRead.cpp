/*
 * Turns the JSON of one text resource into a filled record, returned by value. Each reader parses
 * the whole text into a TextFields, then copies values out by key: String for one text, Strings
 * for a list, Object for a nested block and Objects for an array of blocks. The functions here
 * keep nothing between calls. Keys are looked up as spelled here, so renaming one means changing
 * the code and the data together.
 */
#include "story/TextRecordRead.h"

namespace hd {
namespace {

MainTextMasterSpecItem specItem(const TextFields& f) {
    // The braces fill the record by position, not by name, so this order has to follow the order
    // of its members: the single name first, then the list.
    return {f.String("Name"), f.Strings("Flavor")};
}

}  // namespace

ItemTextMaster ReadItemTextMaster(const std::string& json, const std::string& file) {
    TextFields f = TextFields::Parse(json, file);
    // Both values are strings, so swapping them would still compile and show names where
    // descriptions belong.
    return {f.String("Name"), f.String("Desc")};
}

// This record is filled by member name, so a line can move without changing the result. Only the
// nested blocks need an order: spec and card must be fetched before their values are read.
MainTextMaster ReadMainTextMaster(const std::string& json, const std::string& file) {
    TextFields f = TextFields::Parse(json, file);
    MainTextMaster m;
    m.ScorePrefix = f.String("ScorePrefix");
    m.ScoreSuffix = f.String("ScoreSuffix");
    TextFields spec = f.Object("Spec");
    // Each entry under Spec is itself an object with Name and Flavor, so the lookup goes down in
    // steps: Spec, then Visual, then Name.
    m.Spec.Visual = specItem(spec.Object("Visual"));
    m.Spec.Body = specItem(spec.Object("Body"));
    m.Spec.Intel = specItem(spec.Object("Intel"));
    m.Spec.Luck = specItem(spec.Object("Luck"));
    m.DiceCheckTitle = f.String("DiceCheckTitle");
    m.DiceCheckGoal = f.String("DiceCheckGoal");
    m.DiceCheckRoll = f.String("DiceCheckRoll");
    m.CandyPickTitle = f.String("CandyPickTitle");
    m.CandyPickDesc = f.String("CandyPickDesc");
    m.RelicPickDesc = f.String("RelicPickDesc");
    m.ShopDesc = f.String("ShopDesc");
    m.ShopCancel = f.String("ShopCancel");
    // Card repeats the keys Visual, Body, Intel and Luck from Spec, but here each holds one plain
    // string, so they must be read from card and not from spec.
    TextFields card = f.Object("Card");
    m.Card.Visual = card.String("Visual");
    m.Card.Body = card.String("Body");
    m.Card.Intel = card.String("Intel");
    m.Card.Luck = card.String("Luck");
    m.Card.Shop = card.String("Shop");
    m.Card.Date = card.String("Date");
    m.Card.Chest = card.String("Chest");
    m.Card.Rest = card.String("Rest");
    m.Card.Boss = card.String("Boss");
    m.Card.Work = card.String("Work");
    m.Floor = f.Strings("Floor");
    m.StoryLiving = f.String("StoryLiving");
    m.StoryRelic = f.String("StoryRelic");
    m.StoryRankup = f.String("StoryRankup");
    m.StoryDeadHeart = f.String("StoryDeadHeart");
    m.StoryDeadEnergy = f.String("StoryDeadEnergy");
    m.StoryDeadMoney = f.String("StoryDeadMoney");
    m.StoryDeadRevival = f.String("StoryDeadRevival");
    m.MenuSuspend = f.String("MenuSuspend");
    m.MenuResign = f.String("MenuResign");
    m.MenuLog = f.String("MenuLog");
    m.MenuVolume = f.String("MenuVolume");
    m.AppbarLog = f.String("AppbarLog");
    m.AppbarSkip = f.String("AppbarSkip");
    m.StoryLogTitle = f.String("StoryLogTitle");
    m.DialogResignTitle = f.String("DialogResignTitle");
    m.DialogResignDesc = f.String("DialogResignDesc");
    m.DialogResignOK = f.String("DialogResignOK");
    m.DialogResignCancel = f.String("DialogResignCancel");
    return m;
}

TavernTextMaster ReadTavernTextMaster(const std::string& json, const std::string& file) {
    TextFields f = TextFields::Parse(json, file);
    TavernTextMaster t;
    t.AppTitle = f.String("AppTitle");
    t.MenuReport = f.String("MenuReport");
    t.MenuCredit = f.String("MenuCredit");
    t.MenuVolume = f.String("MenuVolume");
    t.MenuHistory = f.String("MenuHistory");
    t.PressStart = f.String("PressStart");
    t.NewGame = f.String("NewGame");
    t.Continue = f.String("Continue");
    t.NewGameDialogTitle = f.String("NewGameDialogTitle");
    t.NewGameDialogDesc = f.String("NewGameDialogDesc");
    t.NewGameDialogOK = f.String("NewGameDialogOK");
    t.NewGameDialogCancel = f.String("NewGameDialogCancel");
    t.NewGameDialogHeroSwitch = f.String("NewGameDialogHeroSwitch");
    t.PickTarget = f.String("PickTarget");
    t.SkillUnlock = f.String("SkillUnlock");
    t.SwitchHero = f.String("SwitchHero");
    t.LibName = f.String("LibName");
    t.LibMessage = f.Strings("LibMessage");
    t.LibMessageSecond = f.Strings("LibMessageSecond");
    t.LibMessageThird = f.Strings("LibMessageThird");
    t.LibMessageFinal = f.Strings("LibMessageFinal");
    t.LibMessageReview = f.Strings("LibMessageReview");
    t.LibReviewLeft = f.String("LibReviewLeft");
    t.LibReviewRight = f.String("LibReviewRight");
    t.LibTitleHero = f.String("LibTitleHero");
    t.LibTitleRelic = f.String("LibTitleRelic");
    t.LibTitleCandy = f.String("LibTitleCandy");
    t.LibTitleMission = f.String("LibTitleMission");
    t.SisterName = f.String("SisterName");
    t.SisterRestMessage = f.Strings("SisterRestMessage");
    t.SisterConfirmMessage = f.Strings("SisterConfirmMessage");
    t.SisterConfirmLeft = f.String("SisterConfirmLeft");
    t.SisterConfirmRight = f.String("SisterConfirmRight");
    t.SisterSuccessMessage = f.Strings("SisterSuccessMessage");
    t.SisterFailMessage = f.Strings("SisterFailMessage");
    t.SisterSuccessLeft = f.String("SisterSuccessLeft");
    t.SisterSuccessRight = f.String("SisterSuccessRight");
    t.SisterNotificationMessage = f.String("SisterNotificationMessage");
    // The key has three s's in Messsage, here and in the lottery's one below, and the data has to
    // carry the same spelling.
    t.SisterCandoSnackbarMesssage = f.String("SisterCandoSnackbarMesssage");
    t.SisterCandoSnackbarAction = f.String("SisterCandoSnackbarAction");
    t.LotteryCandoSnackbarMesssage = f.String("LotteryCandoSnackbarMesssage");
    t.LotteryCandoSnackbarAction = f.String("LotteryCandoSnackbarAction");
    t.LotteryName = f.String("LotteryName");
    t.LotteryMessage = f.Strings("LotteryMessage");
    t.LotteryRate = f.String("LotteryRate");
    t.LotteryCommit = f.String("LotteryCommit");
    t.LotteryStopMessage = f.String("LotteryStopMessage");
    t.DialogHeroUnlockTitle = f.String("DialogHeroUnlockTitle");
    t.DialogHeroUnlockDesc = f.String("DialogHeroUnlockDesc");
    t.DialogHeroUnlockOK = f.String("DialogHeroUnlockOK");
    // The array's order carries meaning: HallPresenter uses a hero's id as the index into
    // HeroTweet, so the third object, at index 2, holds the lines of hero 2. Entries are appended
    // in file order, even one with an empty Tweet list, because dropping one would shift the lines
    // of the heroes after it.
    for (const TextFields& tweet : f.Objects("HeroTweet")) {
        t.HeroTweet.push_back({tweet.Strings("Tweet")});
    }
    return t;
}

ResultTextMaster ReadResultTextMaster(const std::string& json, const std::string& file) {
    TextFields f = TextFields::Parse(json, file);
    ResultTextMaster r;
    r.Message = f.String("Message");
    r.HeartCuase = f.String("HeartCuase");
    r.EnergyCuase = f.String("EnergyCuase");
    r.MoneyCuase = f.String("MoneyCuase");
    r.DropCuase = f.String("DropCuase");
    r.Next = f.String("Next");
    r.Ticket = f.String("Ticket");
    r.Mission = f.Strings("Mission");
    return r;
}

BackyardTextMaster ReadBackyardTextMaster(const std::string& json, const std::string& file) {
    TextFields f = TextFields::Parse(json, file);
    // Five lists read the same way and matched to the record's members by position alone. A list
    // added or moved in the record must take the same place here, since the compiler can't tell
    // LibSecond from Lib100.
    return {f.Strings("Sister"), f.Strings("Lib"), f.Strings("LibSecond"), f.Strings("Lib100"),
            f.Strings("Miko")};
}

}  // namespace hd
