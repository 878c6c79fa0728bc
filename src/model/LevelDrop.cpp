/*
 * Builds the offers a player picks from, prices relics and measures how much of the collection a
 * profile owns. The four Drop methods share one path: dropRelic picks candidates by rarity, then
 * firstDrops puts forced relics in front and cuts the offer to size. In these methods userRelic is
 * the set that may drop, and playerRelic both excludes relics and strengthens the offer. The
 * lottery and the collection rate set aside the initial items that a new profile starts with.
 */
#include <algorithm>
#include <cmath>

#include "model/Level.h"

// Offers of candies and relics, relic prices, and the collection side: the lottery pool,
// tickets, advertisements and the collection rate.
namespace hd {
namespace {

int32_t countOf(const std::vector<int32_t>& list, int32_t id) {
    return static_cast<int32_t>(std::count(list.begin(), list.end(), id));
}

bool contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Forced candies lead the offer even if userCandy lacks them, and the shuffled rest fills it up.
// With room for 3, candy 7 forced and userCandy {0, 1, 7}, the offer is 7 followed by 0 and 1 in
// random order.
std::vector<int32_t> Level::ResolvePickableCandy(Random& rng, const std::set<int32_t>& userCandy,
                                                 SpecType spec,
                                                 const std::vector<int32_t>& playerRelic,
                                                 int32_t heroID, int32_t heroExp) const {
    int32_t bonus = 0;
    for (const auto& r : Relic.ChoiceUp) {
        if (r.DiceType == spec)
            bonus += r.Dice * countOf(playerRelic, r.RelicID);
    }
    std::vector<int32_t> offer;
    forSkills(Skill.ForceCandy, heroID, heroExp, [&](const auto& r) { offer.push_back(r.Candy); });
    const std::vector<int32_t> forced = offer;
    std::vector<int32_t> others;
    // Leaves out the forced candies so that they do not turn up a second time in the shuffled
    // part.
    for (int32_t c : userCandy) {
        if (!contains(forced, c))
            others.push_back(c);
    }
    for (int32_t c : Util::Shuffle(rng, others))
        offer.push_back(c);
    // Clamped before the cast, since a negative number would become a huge size_t and leave the
    // offer uncut.
    const int32_t n = std::max(bonus + MasterDefault.PickableCandyNum, 0);
    if (offer.size() > static_cast<size_t>(n))
        offer.resize(static_cast<size_t>(n));
    return offer;
}

// Groups the relics that can still drop, shuffles inside each group and takes a number from each
// rarity. The result is a range that mixes the rarities when it is enumerated.
Util::ShuffleRange<int32_t> Level::dropRelic(Random& rng, RelicDropType type,
                                             const std::set<int32_t>& userRelic,
                                             const std::vector<int32_t>& playerRelic,
                                             int32_t heroID, int32_t heroExp) const {
    // Candidates grouped by rarity, the groups in the order their rarity first occurs. A
    // profile may name relics this master does not have; those cannot drop.
    std::vector<std::pair<int32_t, std::vector<int32_t>>> groups;
    // Relics already held in the run are left out. The set is walked in ascending ID, so the
    // groups and their later shuffles come in the same order for the same input.
    for (int32_t id : userRelic) {
        if (contains(playerRelic, id) || id < 0 ||
            static_cast<size_t>(id) >= RelicRare.Table.size())
            continue;
        const int32_t rare = RelicRare.Table[static_cast<size_t>(id)];
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const auto& e) { return e.first == rare; });
        if (g == groups.end()) {
            groups.push_back({rare, {}});
            g = groups.end() - 1;
        }
        g->second.push_back(id);
    }
    // Shuffling here makes the front of each group a random sample, which the loop below takes.
    // Groups that end up giving nothing are shuffled too.
    for (auto& [rare, members] : groups)
        members = Util::Shuffle(rng, members).ToList();

    const auto lots = RelicRare[type].Lots();
    std::vector<int32_t> picked;
    // Considers rarities 1 to 5; a relic with another rarity gets into a group but is not picked.
    for (int32_t r = 1; r <= 5; ++r) {
        auto g =
            std::find_if(groups.begin(), groups.end(), [&](const auto& e) { return e.first == r; });
        if (g == groups.end())
            continue;
        // A number of relics, not a chance. With a lot of 2 and a matching relic of GainRate 1
        // held twice, n is 4, and a group of three then gives all three.
        int32_t n = lots[static_cast<size_t>(r - 1)];
        for (const auto& up : Relic.DropRateUp) {
            if (up.Type == type && up.Rare == r)
                n += up.GainRate * countOf(playerRelic, up.RelicID);
        }
        forSkills(Skill.DropRateUp, heroID, heroExp, [&](const auto& s) {
            if (s.Rare == r)
                n += s.GainRate;
        });
        // The clamp keeps the end iterator inside the group and turns a negative total into none.
        const auto take =
            static_cast<size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(g->second.size())));
        picked.insert(picked.end(), g->second.begin(), g->second.begin() + static_cast<long>(take));
    }
    return Util::ShuffleRange<int32_t>(rng, std::move(picked));
}

// The first count of first followed by one enumeration of drop, each relic once;
// nothing left to offer gives relic 0. The drop is shuffled only when the offer takes
// from it, so an offer that first fills draws nothing more.
std::vector<int32_t> Level::firstDrops(Util::ShuffleRange<int32_t> drop, std::vector<int32_t> first,
                                       int32_t count) const {
    std::vector<int32_t> offer;
    // A count below zero is treated as zero, which ends in the single entry 0.
    const auto n = static_cast<size_t>(std::max(count, 0));
    for (int32_t id : first) {
        if (offer.size() < n)
            offer.push_back(id);
    }
    if (offer.size() < n) {
        for (int32_t id : drop) {
            if (offer.size() >= n)
                break;
            // A forced relic can also be among the drops. With count 3, first {8} and drops 5, 8,
            // 2, the offer is 8, 5, 2.
            if (!contains(offer, id))
                offer.push_back(id);
        }
    }
    if (offer.empty())
        offer.push_back(0);
    return offer;
}

// The offer grows with the Chest value of each held ChoiceUp relic, copies included: a base of 3
// and Chest 1 held twice offer up to 5.
std::vector<int32_t> Level::DropChestRelic(Random& rng, const std::set<int32_t>& userRelic,
                                           const std::vector<int32_t>& playerRelic, int32_t heroID,
                                           int32_t heroExp) const {
    int32_t bonus = 0;
    for (const auto& r : Relic.ChoiceUp)
        bonus += r.Chest * countOf(playerRelic, r.RelicID);
    auto drop = dropRelic(rng, RelicDropType::chest, userRelic, playerRelic, heroID, heroExp);
    return firstDrops(std::move(drop), {}, bonus + MasterDefault.PickableRelicNum);
}

std::vector<int32_t> Level::DropShopRelic(Random& rng, const std::set<int32_t>& userRelic,
                                          const std::vector<int32_t>& playerRelic, int32_t heroID,
                                          int32_t heroExp) const {
    // Relics that skills force into the shop come first in the offer, unless the player already
    // holds them.
    std::vector<int32_t> forced;
    forSkills(Skill.ForceShop, heroID, heroExp, [&](const auto& r) {
        if (!contains(playerRelic, r.Relic))
            forced.push_back(r.Relic);
    });
    int32_t bonus = 0;
    for (const auto& r : Relic.ChoiceUp)
        bonus += r.Shop * countOf(playerRelic, r.RelicID);
    // Built even if the forced relics fill the offer, so the group shuffles in dropRelic use rng
    // either way.
    auto drop = dropRelic(rng, RelicDropType::shop, userRelic, playerRelic, heroID, heroExp);
    return firstDrops(std::move(drop), std::move(forced), bonus + MasterDefault.PickableRelicNum);
}

// Date and boss offers have no forced relics and no ChoiceUp bonus. They differ in the drop type,
// which selects the lots and the matching DropRateUp relics.
std::vector<int32_t> Level::DropDateRelic(Random& rng, const std::set<int32_t>& userRelic,
                                          const std::vector<int32_t>& playerRelic, int32_t heroID,
                                          int32_t heroExp) const {
    auto drop = dropRelic(rng, RelicDropType::date, userRelic, playerRelic, heroID, heroExp);
    return firstDrops(std::move(drop), {}, MasterDefault.PickableRelicNum);
}

std::vector<int32_t> Level::DropBossRelic(Random& rng, const std::set<int32_t>& userRelic,
                                          const std::vector<int32_t>& playerRelic, int32_t heroID,
                                          int32_t heroExp) const {
    auto drop = dropRelic(rng, RelicDropType::boss, userRelic, playerRelic, heroID, heroExp);
    return firstDrops(std::move(drop), {}, MasterDefault.PickableRelicNum);
}

// Rarity counts from 1 and the price table from 0. An unknown relic or rarity throws, and a
// negative ID does too, as the cast makes it very large. Discounts add up but stop at 0: a price
// of 50 less 20 and 40 is free.
int32_t Level::RelicPrice(int32_t relicID, int32_t heroID, int32_t heroExp) const {
    const int32_t rare = RelicRare.Table.at(static_cast<size_t>(relicID));
    int32_t price = RelicRare.PriceTable.at(static_cast<size_t>(rare - 1));
    forSkills(Skill.Discount, heroID, heroExp, [&](const auto& r) { price -= r.Discount; });
    return std::max(price, 0);
}

// Lists heroes, then relics, then candies, without the initial ones. It does not look at a
// profile, so the caller has to check what is owned.
std::vector<Level::LotteryItem> Level::LotteryItems() const {
    std::vector<LotteryItem> items;
    const auto hero = InitialHero();
    const auto relic = InitialRelic();
    const auto candy = InitialCandy();
    for (int32_t i = 0; i < Hero.Num; ++i) {
        if (!contains(hero, i))
            items.push_back({LotteryItemType::hero, i});
    }
    for (int32_t i = 0; i < Relic.Num; ++i) {
        if (!contains(relic, i))
            items.push_back({LotteryItemType::relic, i});
    }
    for (int32_t i = 0; i < Candy.Num; ++i) {
        if (!contains(candy, i))
            items.push_back({LotteryItemType::candy, i});
    }
    return items;
}

// Needs a ticket and at least one lottery item the profile lacks, and stops at the first such
// item.
bool Level::CandoTicket(const UserState& userState) const {
    if (userState.Ticket <= 0)
        return false;
    for (const LotteryItem& item : LotteryItems()) {
        switch (item.Type) {
            case LotteryItemType::hero:
                if (!userState.Hero.Contains(item.ID))
                    return true;
                break;
            case LotteryItemType::relic:
                if (userState.Relic.count(item.ID) == 0)
                    return true;
                break;
            case LotteryItemType::candy:
                if (userState.Candy.count(item.ID) == 0)
                    return true;
                break;
        }
    }
    return false;
}

// Uses the current time; the overload with now lets the caller fix the moment.
bool Level::CandoAd(const UserState& us, int64_t adRestSec) const {
    return CandoAd(us, adRestSec, Util::Now());
}

// The waiting time must be over, and the unspent tickets must be fewer than the items still
// missing. With 40 items, 37 owned and 2 tickets the ad is allowed; with 3 tickets it is not, as a
// further one would have nothing to win.
bool Level::CandoAd(const UserState& us, int64_t adRestSec, int64_t now) const {
    const int64_t all = int64_t{Hero.Num} + Relic.Num + Candy.Num;
    const auto owned = static_cast<int64_t>(us.Hero.size() + us.Relic.size() + us.Candy.size());
    return now >= us.RewardAt + adRestSec && us.Ticket < all - owned;
}

// The initial items are taken off both sides, so a new profile starts at 0. With 10 initial items,
// 30 in total and 15 owned, the rate is 5 of 20, or 25. Missions count here, unlike in CandoAd.
int32_t Level::LibRate(const UserState& us) const {
    const auto base =
        static_cast<int64_t>(InitialHero().size() + InitialRelic().size() + InitialCandy().size());
    const auto owned = static_cast<int64_t>(us.Hero.size() + us.Relic.size() + us.Candy.size() +
                                            us.Mission.size());
    const int64_t total = int64_t{Hero.Num} + Relic.Num + Candy.Num + Mission.Num;
    // Nothing to collect beyond the start: the collection is complete.
    if (total <= base)
        return 100;
    const float rate = static_cast<float>(owned - base) * 100.0f / static_cast<float>(total - base);
    // Rounds down, so 199 of 200 shows 99.
    return static_cast<int32_t>(std::floor(rate));
}

}  // namespace hd
