/*
 * Checks how the profile and the run are turned into JSON and back. Two richly filled records go
 * through a real folder and must come back equal, and their JSON form is compared with literal
 * text because saved files depend on it. The remaining tests spoil one field at a time and expect
 * an error that names its path and the reason.
 */
#include "context/StateJson.h"

#include <gtest/gtest.h>

#include "context/Store.h"
#include "context/TempDir.h"

namespace hd {
namespace {

using nlohmann::json;

// Every field away from its default, and the hero map in an order that sorting would break.
UserState richUser() {
    UserState u;
    u.CurrentHero = 3;
    // The map keeps the order of insertion, here 3, 0, 2, 1, and that order decides things such as
    // the default target.
    u.Hero[3] = 120;
    u.Hero[0] = 7;
    u.Hero[2] = 0;
    u.Hero[1] = 45;
    u.Relic = {0, 4, 9};
    u.Candy = {0, 1, 2, 3, 4, 11};
    u.Mission = {2, 5};
    u.Ticket = 4;
    // Too large for 32 bits, so a narrowing on the way through JSON would show.
    u.RewardAt = 1'766'000'000'123;
    return u;
}

SingleGameState richGame() {
    SingleGameState g;
    g.Board.Turn = 17;
    g.Board.Deck = {{CardType::boss},
                    {CardType::date, CardType::work_luck, CardType::rest},
                    {CardType::chest, CardType::visual, CardType::shop}};
    g.Player.Life = {3, 41, 250};
    g.Player.Spec = {12, 0, 33, 7};
    // The four lists differ in length and content, so two swapped weapons would not compare equal.
    g.Player.Weapon.Visual = {0, 5};
    g.Player.Weapon.Body = {0};
    g.Player.Weapon.Intel = {0, 2, 2};
    g.Player.Weapon.Luck = {9, 0};
    g.Player.Relic = {7, 1, 4};
    g.Player.Revival = {LifeType::money, LifeType::heart};
    g.TargetID = 2;
    g.PickCardIdx = 1;
    g.MissionFlag = {{0, 1}, {3, 2}, {6, 0}};
    g.DiceResult = {6, 1, 3};
    g.CandyResult = {11, 2, 4};
    g.RelicResult = {8, 0};
    g.CheckOrderResult = {SpecType::luck, SpecType::visual, SpecType::intel, SpecType::body};
    return g;
}

TEST(StateJsonTest, BothRecordsRoundTripThroughTheFolder) {
    test::TempDir dir;
    Store::UseFolder(dir.Path());
    Store::Save(richUser());
    Store::Save(richGame());
    auto user = Store::LoadUserState();
    auto game = Store::LoadSingleGameState();
    // The Store is shared by the whole process, so it goes back to memory before the checks and
    // later tests do not write to this folder.
    Store::UseMemory();

    EXPECT_EQ(user, richUser());
    EXPECT_EQ(game, richGame());
    std::vector<int32_t> heroOrder;
    // The order is read out by itself, so the test does not rely on the map's == to look at it.
    for (const auto& [id, exp] : user.Hero)
        heroOrder.push_back(id);
    EXPECT_EQ(heroOrder, (std::vector<int32_t>{3, 0, 2, 1}));
    EXPECT_EQ(game.Board.Deck.back(), (Hand{CardType::chest, CardType::visual, CardType::shop}));
}

TEST(StateJsonTest, EnumerationsAreNumbersAndMapsArePairs) {
    auto u = ToJson(richUser());
    // A JSON object would sort its keys and turn the ids into strings; a list of pairs keeps both
    // order and type.
    EXPECT_EQ(u["Hero"], json::parse("[[3,120],[0,7],[2,0],[1,45]]"));
    auto g = ToJson(richGame());
    // Date is 9, work_luck 7 and rest 11. Renumbering the enumeration would change the meaning of
    // existing saves.
    EXPECT_EQ(g["Board"]["Deck"][1], json::parse("[9,7,11]"));
    EXPECT_EQ(g["Player"]["Revival"], json::parse("[2,0]"));
    EXPECT_EQ(g["CheckOrderResult"], json::parse("[3,0,2,1]"));
    EXPECT_EQ(g["MissionFlag"], json::parse("[[0,1],[3,2],[6,0]]"));
}

TEST(StateJsonTest, ABadFieldIsNamedWithItsPath) {
    struct Case {
        const char* pointer;  // the field to spoil
        json value;           // null removes it
        const char* field;
        const char* reason;
    };
    // In the error an array index stands in brackets: /Board/Deck/1/0 becomes Board.Deck[1][0].
    // The value 4,000,000,000 is an integer but above the 32-bit limit of 2,147,483,647, and the
    // pair [0, 9] repeats the key 0 of the first pair.
    const Case cases[] = {
        {"/Player/Life/Heart", nullptr, "Player.Life.Heart", "missing"},
        {"/Board/Deck/1/0", "date", "Board.Deck[1][0]", "expected an integer"},
        {"/Board/Deck/1/0", 13, "Board.Deck[1][0]", "out of range"},
        {"/CheckOrderResult/2", -1, "CheckOrderResult[2]", "out of range"},
        {"/Player/Weapon/Luck", 3, "Player.Weapon.Luck", "expected an array"},
        {"/TargetID", 2.5, "TargetID", "expected an integer"},
        {"/PickCardIdx", 4'000'000'000u, "PickCardIdx", "out of range"},
        {"/MissionFlag/1", json::array({3}), "MissionFlag[1]", "expected a [key, value] pair"},
        {"/MissionFlag/1", json::array({0, 9}), "MissionFlag[1]", "duplicate key"},
        {"/Player", json::array(), "Player", "expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        // Built anew for each case, so just one field is bad at a time.
        auto j = ToJson(richGame());
        json::json_pointer p(c.pointer);
        if (c.value.is_null()) {
            // A value can be erased only through its parent, so the pointer is split into the
            // parent and the last key.
            j.at(p.parent_pointer()).erase(p.back());
        } else {
            j.at(p) = c.value;
        }
        try {
            SingleGameStateFromJson(j);
            ADD_FAILURE() << "no error";
        } catch (const StateJsonError& e) {
            EXPECT_EQ(e.Field, c.field);
            EXPECT_EQ(e.Reason, c.reason);
        }
    }
}

TEST(StateJsonTest, ABadProfileFieldIsNamedWithItsFileInTheStore) {
    test::TempDir dir;
    auto j = ToJson(richUser());
    // The entry was [2, 0]; key 0 already stands at index 1, so the error must name the later one,
    // index 2.
    j["Hero"][2] = json::array({0, 1});  // hero 0 a second time
    // The file holds records by key, so the profile is wrapped in "user_state", which then leads
    // the path in the message.
    test::WriteFile(dir.Path() / "UserState.json", json{{"user_state", j}}.dump());
    Store::UseFolder(dir.Path());
    try {
        Store::LoadUserState();
        ADD_FAILURE() << "no error";
    } catch (const StoreError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("UserState.json: user_state.Hero[2]: duplicate key"), std::string::npos)
            << what;
    }
    Store::UseMemory();
}

}  // namespace
}  // namespace hd
