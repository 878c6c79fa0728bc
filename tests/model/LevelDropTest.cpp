#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"

namespace hd {
namespace {

using test::FixtureLevel;
using Ids = std::vector<int32_t>;

const std::set<int32_t> allRelics = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

bool distinct(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

TEST(LevelDropTest, CandyPicks) {
    const Level& l = FixtureLevel();
    const std::set<int32_t> owned = {0, 1, 2, 3, 4, 5, 6};
    struct Case {
        SpecType spec;
        Ids relic;
        int32_t hero, exp;
        size_t size;
        int32_t first;  // -1: any
    };
    // PickableCandyNum 3; relic 7 offers one more visual candy per copy; hero 1 from
    // exp 30 is always offered candy 7, which the player does not own.
    for (const Case& c : std::vector<Case>{{SpecType::visual, {7, 7}, 0, 0, 5, -1},
                                           {SpecType::body, {7, 7}, 0, 0, 3, -1},
                                           {SpecType::body, {}, 1, 30, 3, 7},
                                           {SpecType::visual, {7, 7, 7, 7, 7}, 1, 30, 8, 7}}) {
        Random rng(3), replay(3);
        const Ids offer = l.ResolvePickableCandy(rng, owned, c.spec, c.relic, c.hero, c.exp);
        EXPECT_EQ(offer.size(), c.size);
        EXPECT_TRUE(distinct(offer));
        if (c.first >= 0) {
            EXPECT_EQ(offer[0], c.first);
        }
        // One shuffle of the seven owned candies (the forced one is not owned).
        Util::RandList(replay, 7);
        EXPECT_EQ(rng, replay);
    }
}

TEST(LevelDropTest, DropReplaysTheRarityLottery) {
    const Level& l = FixtureLevel();
    Random rng(77), replay(77);
    const Ids offer = l.DropChestRelic(rng, allRelics, {}, 0, 0);

    // Groups by rarity in order of first occurrence: [0,1,10] [2,3,11] [4,5] [6,7] [8,9];
    // chest lots 2, 2, 2, 1, 1.
    const std::vector<Ids> groups = {{0, 1, 10}, {2, 3, 11}, {4, 5}, {6, 7}, {8, 9}};
    const Ids lots = {2, 2, 2, 1, 1};
    Ids picked;
    for (size_t g = 0; g < groups.size(); ++g) {
        const Ids p = Util::RandList(replay, int32_t(groups[g].size()));
        for (int32_t i = 0; i < lots[g]; ++i)
            picked.push_back(groups[g][size_t(p[size_t(i)])]);
    }
    const Ids final = Util::RandList(replay, int32_t(picked.size()));
    const Ids expected = {picked[size_t(final[0])], picked[size_t(final[1])],
                          picked[size_t(final[2])]};
    EXPECT_EQ(offer, expected);
    EXPECT_EQ(rng, replay);
}

TEST(LevelDropTest, NothingLeftOffersRelicZero) {
    const Level& l = FixtureLevel();
    Random rng(1);
    const std::set<int32_t> owned = {1, 2, 40};  // 40 is unknown to this master
    const Ids held = {1, 2};
    EXPECT_EQ(l.DropChestRelic(rng, owned, held, 0, 0), Ids{0});
    EXPECT_EQ(l.DropShopRelic(rng, owned, held, 0, 0), Ids{0});
    EXPECT_EQ(l.DropDateRelic(rng, owned, held, 0, 0), Ids{0});
    EXPECT_EQ(l.DropBossRelic(rng, owned, held, 0, 0), Ids{0});
}

TEST(LevelDropTest, OfferSizesAndForcedShopRelic) {
    const Level& l = FixtureLevel();
    for (uint64_t seed = 0; seed < 50; ++seed) {
        Random rng(seed);
        // Relic 7 adds one relic to chests and shops; held relics never drop.
        const Ids chest = l.DropChestRelic(rng, allRelics, {7}, 0, 0);
        EXPECT_EQ(chest.size(), 4u);
        EXPECT_TRUE(distinct(chest));
        EXPECT_EQ(std::count(chest.begin(), chest.end(), 7), 0);
        EXPECT_EQ(l.DropDateRelic(rng, allRelics, {7}, 0, 0).size(), 3u);
        // Hero 1 from exp 10 always sees relic 8 first in shops, once, unless held.
        const Ids shop = l.DropShopRelic(rng, allRelics, {}, 1, 10);
        ASSERT_EQ(shop.size(), 3u);
        EXPECT_EQ(shop[0], 8);
        EXPECT_TRUE(distinct(shop));
        const Ids heldShop = l.DropShopRelic(rng, allRelics, {8}, 1, 10);
        EXPECT_EQ(std::count(heldShop.begin(), heldShop.end(), 8), 0);
    }
}

TEST(LevelDropTest, TheFinalShuffleIsDrawnOnlyWhenTheOfferTakesFromIt) {
    // Hero 1 from exp 10 is always offered relic 8 in shops. When that fills the offer,
    // only the rarity groups are shuffled; one more place draws the final shuffle too.
    Level l = FixtureLevel();
    struct Case {
        int32_t pickable;
        bool finalShuffle;
        size_t size;
    };
    for (const Case& c : std::vector<Case>{{1, false, 1}, {2, true, 2}}) {
        SCOPED_TRACE(c.pickable);
        l.MasterDefault.PickableRelicNum = c.pickable;
        Random rng(21), replay(21);
        const Ids shop = l.DropShopRelic(rng, allRelics, {}, 1, 10);
        ASSERT_EQ(shop.size(), c.size);
        EXPECT_EQ(shop[0], 8);
        auto drop = l.dropRelic(replay, RelicDropType::shop, allRelics, {}, 1, 10);
        if (c.finalShuffle)
            drop.begin();
        EXPECT_EQ(rng, replay);
    }
}

TEST(LevelDropTest, ZeroLotsKeepARarityOutUnlessSomethingAddsLots) {
    // Shop lots for rarity 5 are 0; hero 1 from exp 70 adds one for rarity 5. With shop
    // lots of 0 for rarity 4 too, holding relic 6 (DropRateUp shop rarity 4) lets 7 in.
    Level l = FixtureLevel();
    l.RelicRare.Shop.Four = 0;
    bool nine = false, seven = false;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        Random rng(seed);
        for (int32_t id : l.dropRelic(rng, RelicDropType::shop, allRelics, {}, 0, 0).ToList()) {
            EXPECT_LT(l.RelicRare.Table[size_t(id)], 4) << id;
        }
        for (int32_t id : l.DropShopRelic(rng, allRelics, {}, 1, 70))
            nine = nine || id == 9;
        for (int32_t id : l.DropShopRelic(rng, allRelics, {6}, 0, 0))
            seven = seven || id == 7;
    }
    EXPECT_TRUE(nine);
    EXPECT_TRUE(seven);
}

TEST(LevelDropTest, RelicPrices) {
    const Level& l = FixtureLevel();
    EXPECT_EQ(l.RelicPrice(0, 0, 0), 5);
    EXPECT_EQ(l.RelicPrice(8, 0, 0), 80);
    EXPECT_EQ(l.RelicPrice(8, 2, 70), 72);
    EXPECT_EQ(l.RelicPrice(0, 2, 70), 0) << "a price of 5 with a discount of 8";
}

TEST(LevelDropTest, CollectionSide) {
    const Level& l = FixtureLevel();
    using T = LotteryItemType;
    EXPECT_EQ(l.LotteryItems(), (std::vector<Level::LotteryItem>{{T::hero, 2},
                                                                 {T::relic, 6},
                                                                 {T::relic, 7},
                                                                 {T::relic, 8},
                                                                 {T::relic, 9},
                                                                 {T::candy, 5},
                                                                 {T::candy, 6},
                                                                 {T::candy, 7}}));
    UserState us = l.CreateUserState();
    EXPECT_FALSE(l.CandoTicket(us)) << "no tickets";
    EXPECT_EQ(l.LibRate(us), 0);
    us.Ticket = 1;
    EXPECT_TRUE(l.CandoTicket(us));

    // Eight items to win: advertisements while fewer tickets are held, after the wait.
    us.RewardAt = 1000;
    EXPECT_FALSE(l.CandoAd(us, 60, 1059));
    EXPECT_TRUE(l.CandoAd(us, 60, 1060));
    us.Ticket = 8;
    EXPECT_FALSE(l.CandoAd(us, 60, 5000));
    us.Ticket = 1;

    // Base 15 of 33: one hero and one mission more is 2 / 18.
    us.Hero[2] = 0;
    us.Mission.insert(0);
    EXPECT_EQ(l.LibRate(us), 11);

    for (const Level::LotteryItem& item : l.LotteryItems()) {
        if (item.Type == T::relic)
            us.Relic.insert(item.ID);
        if (item.Type == T::candy)
            us.Candy.insert(item.ID);
    }
    EXPECT_FALSE(l.CandoTicket(us)) << "a complete collection";
    EXPECT_FALSE(l.CandoAd(us, 0, 5000));
    for (int32_t m = 0; m < 10; ++m)
        us.Mission.insert(m);
    EXPECT_EQ(l.LibRate(us), 100);
}

}  // namespace
}  // namespace hd
