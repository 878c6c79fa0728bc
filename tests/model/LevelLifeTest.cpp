/*
 * Pins down the rules for the heart, energy and money gauges: what a card's outcome adds or takes,
 * how such a change is summed into a Life, what living costs, and whether a run goes on once a
 * gauge is empty. Each test calls one part of Level directly with literal values, so a failing row
 * points at a single rule. The expected numbers follow from the fixture masters, and a change to
 * those masters means working the rows out again.
 */
#include <gtest/gtest.h>

#include "Fixture.h"

namespace hd {
namespace {

using test::FixtureLevel;
using L = LifeType;

TEST(LevelLifeTest, WhatACardDoesToTheGauges) {
    // Fatigue 20 (10 on success), rest 30, work 5 + 3 bonus. Hero 1 spends 3 less energy;
    // hero 0 earns 2 more at work and, from exp 30, rests 10 more. Relic 5: +1 max heart.
    struct Case {
        const char* name;
        // Gauges the card names. ResolveLife changes no others, so a row that omits energy expects
        // no fatigue even for work.
        std::vector<LifeType> types;
        CardType card;
        bool success;
        std::vector<int32_t> relic;
        int32_t hero, exp;
        // In the order heart, energy, money; this is a change to add to a Life, not the resulting
        // Life.
        Life delta;
    };
    // Hero 1 pays 20 - 3 = 17 energy for a failed date and 10 - 3 = 7 for a won one. A won boss
    // yields the whole maxima as its delta, 3 + 1 hearts with relic 5 and 100 energy, and relies
    // on LifeSum to cut the overshoot. Won work pays hero 0 5 + 3 + 2 = 10.
    const std::vector<Case> cases = {
        {"failed date", {L::heart, L::energy}, CardType::date, false, {}, 0, 0, {-1, -20, 0}},
        {"failed date, lighter hero",
         {L::heart, L::energy},
         CardType::date,
         false,
         {},
         1,
         0,
         {-1, -17, 0}},
        {"won date", {L::heart, L::energy}, CardType::date, true, {}, 1, 0, {0, -7, 0}},
        {"won boss fills",
         {L::heart, L::energy, L::money},
         CardType::boss,
         true,
         {5},
         0,
         0,
         {4, 100, 0}},
        {"lost boss", {L::heart, L::energy}, CardType::boss, false, {}, 0, 0, {-1, -20, 0}},
        {"rest", {L::energy}, CardType::rest, false, {}, 0, 0, {0, 30, 0}},
        {"rest with the skill", {L::energy}, CardType::rest, true, {}, 0, 30, {0, 40, 0}},
        {"work, check won",
         {L::money, L::energy},
         CardType::work_intel,
         true,
         {},
         0,
         0,
         {0, -10, 10}},
        {"work, check lost", {L::money}, CardType::work_luck, false, {}, 1, 0, {0, 0, 5}},
        {"training earns nothing",
         {L::money, L::heart},
         CardType::visual,
         true,
         {},
         0,
         0,
         {0, 0, 0}},
        {"a gauge named twice counts once",
         {L::money, L::money},
         CardType::work_body,
         true,
         {},
         0,
         0,
         {0, 0, 10}},
        {"unnamed gauges stay", {}, CardType::boss, true, {}, 0, 0, {0, 0, 0}},
    };
    const Level& l = FixtureLevel();
    for (const Case& c : cases) {
        EXPECT_EQ(l.ResolveLife(c.types, c.card, c.success, c.relic, c.hero, c.exp), c.delta)
            << c.name;
    }
}

TEST(LevelLifeTest, LifeSumClampsToTheMaxima) {
    const Level& l = FixtureLevel();
    EXPECT_EQ(l.LifeSum({3, 95, 3}, {0, 10, -10}, {}), (Life{3, 100, 0}));
    // Relic 5 lifts the heart maximum to 4, so 3 + 5 stops there; 50 - 60 stops at 0, and money
    // has no maximum of its own.
    EXPECT_EQ(l.LifeSum({3, 50, 3}, {5, -60, 4}, {5}), (Life{4, 0, 7}));
    EXPECT_EQ(l.LifeSum({1, 100, 0}, {-3, 30, 0}, {6}), (Life{0, 120, 0}))
        << "a relic just gained counts at once";
    // Sums past the integer limit stop there instead of wrapping below zero.
    constexpr int32_t top = INT32_MAX;
    EXPECT_EQ(l.LifeSum({3, 100, top - 5}, {top, top, 10}, {}), (Life{3, 100, top}));
    EXPECT_EQ(l.LifeSum({3, 100, 5}, {INT32_MIN, INT32_MIN, INT32_MIN}, {}), (Life{0, 0, 0}));
    // Specs are capped at 60 but have no floor at zero: 0 + 1 stays 1, and INT32_MIN - 1 stays at
    // INT32_MIN instead of wrapping to a large positive value.
    EXPECT_EQ(l.SpecSum({59, top, 0, INT32_MIN}, {top, top, 1, -1}), (Spec{60, 60, 1, INT32_MIN}));
}

TEST(LevelLifeTest, LivingCost) {
    Level l = FixtureLevel();
    EXPECT_EQ(l.ResolveLiving(0, 1000), 6);
    EXPECT_EQ(l.ResolveLiving(1, 9), 6);
    // Exp 10 is the first at which hero 1's discount of 2 applies, 6 - 2 = 4; exp 9 above still
    // pays in full.
    EXPECT_EQ(l.ResolveLiving(1, 10), 4);
    l.MasterDefault.Living = 1;
    EXPECT_EQ(l.ResolveLiving(1, 10), 0) << "never below zero";
}

TEST(LevelLifeTest, CheckAlive) {
    struct Case {
        Life life;
        std::vector<LifeType> revival;
        // In order: whether the run goes on, the gauge reported, and whether a revival was used.
        AliveResult result;
    };
    // A revival helps only its own gauge: {2, 0, 0} with energy alone still ends on money. When
    // all empty gauges are covered, the last of them in heart, energy, money order is reported,
    // whatever the order of the revival list. With nothing empty the gauge is heart and no revival
    // is used.
    const std::vector<Case> cases = {
        {{0, 5, 5}, {L::heart}, {true, L::heart, true}},
        {{0, 5, 5}, {}, {false, L::heart, false}},
        {{0, 5, 5}, {L::energy}, {false, L::heart, false}},
        {{2, 0, 0}, {L::energy}, {false, L::money, false}},
        {{2, 3, 0}, {L::money}, {true, L::money, true}},
        {{2, 3, -4}, {}, {false, L::money, false}},
        {{0, 0, 5}, {L::heart, L::energy}, {true, L::energy, true}},
        {{0, 0, 0}, {L::money, L::heart, L::energy}, {true, L::money, true}},
        {{5, 5, 5}, {L::heart}, {true, L::heart, false}},
    };
    const Level& l = FixtureLevel();
    for (const Case& c : cases) {
        EXPECT_EQ(l.CheckAlive(c.life, c.revival), c.result)
            << c.life.Heart << "," << c.life.Energy << "," << c.life.Money;
    }
}

}  // namespace
}  // namespace hd
