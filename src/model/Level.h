#pragma once
// The rules of the game as operations over plain records and the eight masters. Level
// holds nothing but the masters: every operation returns new values (deltas, offers,
// results) for the caller to apply, and those that draw take the Random they draw from.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/BoardState.h"
#include "model/CandyMaster.h"
#include "model/DeckMaster.h"
#include "model/DeckStreams.h"
#include "model/GameRecords.h"
#include "model/HeroMaster.h"
#include "model/Life.h"
#include "model/MasterDefault.h"
#include "model/MissionMaster.h"
#include "model/PlayerState.h"
#include "model/Random.h"
#include "model/RankRate.h"
#include "model/RelicMaster.h"
#include "model/RelicRareMaster.h"
#include "model/SingleGameState.h"
#include "model/SkillMaster.h"
#include "model/Spec.h"
#include "model/UserState.h"
#include "model/Util.h"
#include "resource/ResourceReader.h"

namespace hd {

class Level {
public:
    // What the relics make of a finished roll.
    struct ResolveDiceRelicResult {
        int32_t GainRoll = 0;
        hd::Spec GainSpec;
        hd::Life GainLife;
        std::vector<RelicEffect> Relic;      // one per record that acted, in rule order
        std::map<int32_t, int32_t> Mission;  // mission counts of this roll
        friend bool operator==(const ResolveDiceRelicResult&,
                               const ResolveDiceRelicResult&) = default;
    };
    enum class LotteryItemType : int32_t { hero = 0, relic = 1, candy = 2 };
    struct LotteryItem {
        LotteryItemType Type = LotteryItemType::hero;
        int32_t ID = 0;
        friend bool operator==(const LotteryItem&, const LotteryItem&) = default;
    };

    hd::MasterDefault MasterDefault;
    DeckMaster Deck;
    CandyMaster Candy;
    RelicMaster Relic;
    RelicRareMaster RelicRare;
    HeroMaster Hero;
    SkillMaster Skill;
    MissionMaster Mission;

    // Checks the masters against what the rules rely on; throws DataError naming the
    // master file and field that breaks it.
    Level(hd::MasterDefault masterDefault, DeckMaster deck, CandyMaster candy, RelicMaster relic,
          RelicRareMaster relicRare, HeroMaster hero, SkillMaster skill, MissionMaster mission);

    // Reads <masterDir>/<Name>.json for the eight masters and checks them; throws DataError.
    static Level Load(const std::filesystem::path& masterDir);
    // The same through a resource reader, from "<folder>/<Name>" with ".json".
    static Level Load(const ResourceReader& reader, const std::string& folder);
    // Throws DataError when the masters break an invariant of the rules.
    void Validate() const;

    // --- New users and new runs ---
    UserState CreateUserState() const;
    std::vector<int32_t> InitialHero() const;
    std::vector<int32_t> InitialRelic() const;
    std::vector<int32_t> InitialCandy() const;
    SingleGameState CreateSingleGameState(Random& rng, int32_t targetID, int32_t heroID,
                                          int32_t heroExp) const;
    PlayerState CreatePlayerState() const;
    BoardState CreateBoardState(Random& rng) const;
    int32_t MaxHeart(const std::vector<int32_t>& playerRelic) const;
    int32_t MaxEnergy(const std::vector<int32_t>& playerRelic) const;
    int32_t relicLifeGain(const std::vector<int32_t>& playerRelic, LifeType type) const;

    // --- Deck, calendar and story selection ---
    // A turn past the last floor gives the floor that would follow it.
    int32_t Turn2Floor(int32_t turn) const;
    bool IsFloorHead(int32_t turn) const;
    bool IsFloorTail(int32_t turn) const;
    // The hands of the floor of turn, current hand last. Throws std::out_of_range for a
    // turn past the calendar.
    std::vector<Hand> CreateDeck(Random& rng, int32_t turn) const;
    std::vector<Hand> draw(Random& rng, int32_t floor) const;  // in play order
    WorkStream workInfinity(Random& rng) const;
    WeekRelicStream weekRelicInfinity(Random& rng, int32_t floor) const;
    std::string StoryID(CardType card, int32_t turn, int32_t playerID, int32_t targetID) const;

    // --- Checks, dice and spec growth ---
    int32_t Goal(int32_t turn, SpecType spec, int32_t heroID, int32_t heroExp) const;
    int32_t RollDice(Random& rng, int32_t candyID, int32_t heroID, int32_t heroExp) const;
    std::vector<int32_t> Weapon(const PlayerState& player, SpecType spec) const;
    ResolveDiceRelicResult ResolveDiceRelic(const std::vector<int32_t>& playerRelic, SpecType spec,
                                            const std::vector<int32_t>& roll) const;
    hd::Spec ResolveSpec(const std::vector<SpecType>& types, bool isCheckSuccess, int32_t heroID,
                         int32_t heroExp) const;
    hd::Spec SpecSum(const hd::Spec& a, const hd::Spec& b) const;
    RankRate SpecRank(int32_t exp) const;
    // SpecRank(exp).Rank() alone, for the flow that asks it after every gauge change.
    int32_t SpecLevel(int32_t exp) const;
    int32_t RankExp(int32_t rank) const;
    std::vector<int32_t> FilterWeaponRelic(const std::vector<int32_t>& relic) const;
    std::vector<int32_t> FilterGaugeRelic(const std::vector<int32_t>& relic) const;

    // --- Life economy and survival ---
    hd::Life ResolveLife(const std::vector<LifeType>& types, CardType card, bool isCheckSuccess,
                         const std::vector<int32_t>& playerRelic, int32_t heroID,
                         int32_t heroExp) const;
    int32_t resolveHeart(CardType card, bool success,
                         const std::vector<int32_t>& playerRelic) const;
    int32_t resolveEnergy(CardType card, bool success, const std::vector<int32_t>& playerRelic,
                          int32_t heroID, int32_t heroExp) const;
    int32_t resolveMoney(CardType card, bool success, int32_t heroID, int32_t heroExp) const;
    hd::Life LifeSum(const hd::Life& a, const hd::Life& b,
                     const std::vector<int32_t>& playerRelic) const;
    int32_t ResolveLiving(int32_t heroID, int32_t heroExp) const;
    AliveResult CheckAlive(const hd::Life& life, const std::vector<LifeType>& revival) const;

    // --- Drops, prices and rewards ---
    std::vector<int32_t> ResolvePickableCandy(Random& rng, const std::set<int32_t>& userCandy,
                                              SpecType spec,
                                              const std::vector<int32_t>& playerRelic,
                                              int32_t heroID, int32_t heroExp) const;
    std::vector<int32_t> DropChestRelic(Random& rng, const std::set<int32_t>& userRelic,
                                        const std::vector<int32_t>& playerRelic, int32_t heroID,
                                        int32_t heroExp) const;
    std::vector<int32_t> DropShopRelic(Random& rng, const std::set<int32_t>& userRelic,
                                       const std::vector<int32_t>& playerRelic, int32_t heroID,
                                       int32_t heroExp) const;
    std::vector<int32_t> DropDateRelic(Random& rng, const std::set<int32_t>& userRelic,
                                       const std::vector<int32_t>& playerRelic, int32_t heroID,
                                       int32_t heroExp) const;
    std::vector<int32_t> DropBossRelic(Random& rng, const std::set<int32_t>& userRelic,
                                       const std::vector<int32_t>& playerRelic, int32_t heroID,
                                       int32_t heroExp) const;
    // The rarity lottery: a shuffle not yet enumerated (its group shuffles are drawn now).
    Util::ShuffleRange<int32_t> dropRelic(Random& rng, RelicDropType type,
                                          const std::set<int32_t>& userRelic,
                                          const std::vector<int32_t>& playerRelic, int32_t heroID,
                                          int32_t heroExp) const;
    int32_t RelicPrice(int32_t relicID, int32_t heroID, int32_t heroExp) const;
    std::vector<LotteryItem> LotteryItems() const;
    bool CandoTicket(const UserState& userState) const;
    bool CandoAd(const UserState& us, int64_t adRestSec) const;
    bool CandoAd(const UserState& us, int64_t adRestSec, int64_t now) const;
    int32_t LibRate(const UserState& us) const;

private:
    // Calls f for every record that applies to the hero: HeroID matches and the hero's
    // level reaches the record's Rank.
    template <typename R, typename F>
    void forSkills(const std::vector<R>& records, int32_t heroID, int32_t heroExp, F f) const {
        const float rank = RankRate::ValueOf(heroExp, Hero.ExpTable);
        for (const R& r : records) {
            if (r.HeroID == heroID && rank >= static_cast<float>(r.Rank))
                f(r);
        }
    }
    // Ordinary days and the goal-row walk share this: floor, day index within it.
    std::pair<int32_t, int32_t> floorDay(int32_t turn) const;
    std::vector<int32_t> firstDrops(Util::ShuffleRange<int32_t> drop, std::vector<int32_t> first,
                                    int32_t count) const;
};

using ResolveDiceRelicResult = Level::ResolveDiceRelicResult;
using LotteryItemType = Level::LotteryItemType;

}  // namespace hd
