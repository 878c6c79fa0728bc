/*
 * Checks how the JSON masters become a Level and how bad ones are refused. Field values are read
 * back from the fixture, then single files are broken on disk to see that Level::Load throws a
 * DataError naming the file and the field. Rules that span fields or files are tested without any
 * disk access, by editing a loaded Level and running test::Rebuild on it. The game's own masters
 * go through the same loading when they are present, and a ResourceReader is tried as another
 * source.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "Fixture.h"
#include "model/DataError.h"
#include "model/Level.h"

namespace hd {
namespace {

namespace fs = std::filesystem;
using test::FixtureLevel;
using test::FixtureMasterDir;

TEST(MasterLoadTest, ReadsEveryKindOfField) {
    const Level& l = FixtureLevel();
    EXPECT_EQ(l.MasterDefault.MaxExp(), 60);
    EXPECT_EQ(l.MasterDefault.FloorGoal[1].Week, (std::vector<int32_t>{10, 12}));
    EXPECT_EQ(l.Deck.RelicCards,
              (std::vector<CardType>{CardType::shop, CardType::date, CardType::chest}));
    EXPECT_EQ(l.Candy.Table[6].Rolls(), (std::array<int32_t, 6>{0, 0, 0, 9, 9, 9}));
    // The colour text has six digits, so alpha is filled in as 255, and Hex() leaves it out again.
    EXPECT_EQ(l.Hero.Theme[1], (ThemeColor{0x3A, 0x78, 0xE0, 255}));
    EXPECT_EQ(l.Hero.Theme[1].Hex(), "#3A78E0");
    EXPECT_EQ(l.Relic.RollLifeUpSpecial[1].CondType, RelicMasterRollLifeUpSpecialCond::oddAll);
    // Life is ordered heart, energy, money, so this entry raises energy.
    EXPECT_EQ(l.Relic.RollLifeUp[1].Life, (Life{0, 1, 0}));
    EXPECT_EQ(l.Relic.DropRateUp[0].Type, RelicDropType::shop);
    // One lot for each rarity from 1 to 5; the leading 0 gives rarity 1 no lots of its own in date
    // drops.
    EXPECT_EQ(l.RelicRare[RelicDropType::date].Lots(), (std::array<int32_t, 5>{0, 1, 2, 2, 1}));
    // A drop type outside the enum falls back to the shop lots. Comparing addresses proves it is
    // that very object and not an equal copy.
    EXPECT_EQ(&l.RelicRare[static_cast<RelicDropType>(9)], &l.RelicRare.Shop);
    EXPECT_EQ(l.Skill.Revival[1].Life, LifeType::energy);
    EXPECT_EQ(l.Skill.RelicTake[0].Relic, (std::vector<int32_t>{5}));
    EXPECT_EQ(l.Mission.NGCard[1].Card.size(), 4u);
    EXPECT_EQ(l.Mission.DeadCause[0].Cause, LifeType::heart);
}

// A copy of the fixture with one master replaced (or removed when from is empty).
fs::path brokenSet(const std::string& master, const std::string& from) {
    // The name joins master and file, so each case has a folder of its own.
    const fs::path dir = fs::path(HD_BINARY_DIR) / "model-broken-masters" / (master + from);
    // Clears what an earlier run left behind; copy_file throws when its target exists, so a second
    // run would otherwise fail here.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(FixtureMasterDir())) {
        // Skips subfolders such as broken, which copy_file cannot copy.
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    }
    // Must come before the copy below for the same reason: the intact master is still in place.
    // With an empty from, the removal alone is the fault under test.
    fs::remove(dir / (master + ".json"));
    if (!from.empty()) {
        fs::copy_file(FixtureMasterDir() / "broken" / from, dir / (master + ".json"));
    }
    return dir;
}

TEST(MasterLoadTest, ErrorsNameTheFileAndTheField) {
    struct Case {
        std::string master, file, message;
    };
    // Indexes in the messages count from 0, so DiceUp[3] is the fourth entry. Each message is
    // compared as a prefix, which leaves room for further detail after it.
    const std::vector<Case> cases = {
        {"RelicMaster", "unknown_spec.RelicMaster.json",
         "RelicMaster.json: DiceUp[3].Spec: unknown spec \"vsual\""},
        {"RelicMaster", "bad_json.RelicMaster.json", "RelicMaster.json: line 4: not valid JSON"},
        // Found by fuzzing: the JSON library's own error escaped.
        {"HeroMaster", "number_past_a_double.HeroMaster.json",
         "HeroMaster.json: not valid JSON: number overflow parsing '1e400'"},
        {"HeroMaster", "bad_colour.HeroMaster.json",
         "HeroMaster.json: Theme[1]: bad colour \"#3A78E\""},
        {"DeckMaster", "missing_field.DeckMaster.json", "DeckMaster.json: WeekTurn: missing field"},
        {"CandyMaster", "unknown_field.CandyMaster.json",
         "CandyMaster.json: Table[2].Seven: unknown field"},
        {"MasterDefault", "mistyped.MasterDefault.json",
         "MasterDefault.json: FloorGoal[1].Week[1]: expected an integer, found a fraction"},
        {"SkillMaster", "unknown_gauge.SkillMaster.json",
         "SkillMaster.json: Revival[1].Life: unknown gauge \"spirit\""},
        {"MissionMaster", "", "MissionMaster.json: cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            Level::Load(brokenSet(c.master, c.file));
            // Reached only if Load returned. An exception of another type is not caught here, so
            // it ends the test as a failure and the remaining rows do not run.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << e.what();
            // File holds the bare file name, without the folder, so callers need not parse it out
            // of the message.
            EXPECT_EQ(e.File, c.master + ".json");
        }
    }
}

// The game's own data must pass the same checks and deal every floor.
TEST(MasterLoadTest, GameDataLoadsAndDeals) {
    const fs::path dir = fs::path(HD_SOURCE_DATA_DIR) / "Master";
    // Skips instead of failing, so the suite can run in a checkout without the game data.
    if (!fs::exists(dir / "MasterDefault.json"))
        GTEST_SKIP() << "no game data yet";
    const Level l = Level::Load(dir);
    Random rng(1);
    // First turn of the floor being dealt. Turns run on across floors: floors of 7 and 14 days
    // would start at turns 1 and 8. The deck dealt from there must hold one entry for each day of
    // its floor.
    int32_t head = 1;
    for (int32_t days : l.Deck.FloorTurn) {
        EXPECT_EQ(l.CreateDeck(rng, head).size(), static_cast<size_t>(days));
        head += days;
    }
}

TEST(MasterLoadTest, ReadsThroughAResourceReader) {
    // Rooted one folder above the masters, so that Load gets a folder name relative to the reader,
    // as the next line does.
    FolderResourceReader reader(FixtureMasterDir().parent_path());
    EXPECT_EQ(Level::Load(reader, "master").Relic, FixtureLevel().Relic);
    // A folder that does not exist is reported as a DataError too, never as an empty Level.
    EXPECT_THROW(Level::Load(reader, "nowhere"), DataError);
}

// Each row breaks one rule in an otherwise valid Level. Out-of-range ids are mostly the first past
// the end, such as relic 12 of 0 to 11 or candy 8 of 0 to 7, which catches a bound that is off by
// one. Lists that run parallel to another table are made one entry too short or too long. Some
// messages are cut short on purpose, since only a prefix is compared.
TEST(MasterLoadTest, InvariantsAreRejected) {
    struct Case {
        std::function<void(Level&)> edit;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[](Level& l) { l.Deck.FloorTurn[1] = 0; }, "DeckMaster.json: FloorTurn[1]: must be at"},
        {[](Level& l) { l.Deck.FloorTurn.clear(); }, "DeckMaster.json: FloorTurn: needs"},
        {[](Level& l) { l.Deck.WeekTurn = 0; }, "DeckMaster.json: WeekTurn:"},
        {[](Level& l) { l.Deck.WeekEndTurn = 7; }, "DeckMaster.json: WeekEndTurn: must leave"},
        {[](Level& l) { l.Deck.WeekEndTurn = -1; }, "DeckMaster.json: WeekEndTurn: must not"},
        {[](Level& l) { l.Deck.CardInHand = 5; }, "DeckMaster.json: CardInHand:"},
        {[](Level& l) { l.Deck.CardInHand = 0; }, "DeckMaster.json: CardInHand:"},
        {[](Level& l) { l.Deck.WorkCards.clear(); }, "DeckMaster.json: WorkCards:"},
        {[](Level& l) { l.Deck.RelicCards = {CardType::date}; }, "DeckMaster.json: RelicCards:"},
        {[](Level& l) { l.MasterDefault.FloorGoal.pop_back(); },
         "MasterDefault.json: FloorGoal: needs a row for each of the 3 floors"},
        {[](Level& l) { l.MasterDefault.FloorGoal[2].Week = {15}; },
         "MasterDefault.json: FloorGoal[2].Week: needs a goal for week 1"},
        // Floor 3's second weekend reads floor 2's row.
        {[](Level& l) { l.MasterDefault.FloorGoal[1].Week = {10}; },
         "MasterDefault.json: FloorGoal[1].Week: needs a goal for week 1 (used on floor 3 "
         "weekends)"},
        {[](Level& l) { l.MasterDefault.ExpTable = {}; }, "MasterDefault.json: ExpTable: must"},
        {[](Level& l) { l.Hero.ExpTable[2] = 0; }, "HeroMaster.json: ExpTable[2]: must be"},
        {[](Level& l) { l.Hero.Theme.pop_back(); }, "HeroMaster.json: Theme: needs one entry"},
        {[](Level& l) { l.Candy.Table.pop_back(); }, "CandyMaster.json: Table: needs one entry"},
        {[](Level& l) { l.RelicRare.Table.push_back(1); }, "RelicRareMaster.json: Table: needs"},
        {[](Level& l) { l.RelicRare.Table[3] = 6; },
         "RelicRareMaster.json: Table[3]: rarity 6 is not in 1 … 5"},
        {[](Level& l) { l.Mission.Score.pop_back(); }, "MissionMaster.json: Score: needs"},
        {[](Level& l) { l.Mission.Roll[0].DiceCond.clear(); },
         "MissionMaster.json: Roll[0].DiceCond: must not be empty"},
        {[](Level& l) { l.Relic.ExpUp[1].RelicID = 12; },
         "RelicMaster.json: ExpUp[1].RelicID: relic 12 is not in 0 … 11"},
        {[](Level& l) {
             // The first id is valid, so the message has to point at the second one, Relic[1].
             l.Skill.RelicTake[0].Relic = {3, -1};
         },
         "SkillMaster.json: RelicTake[0].Relic[1]: relic -1"},
        {[](Level& l) { l.Skill.GoalUp[0].HeroID = 3; }, "SkillMaster.json: GoalUp[0].HeroID:"},
        {[](Level& l) { l.Skill.ForceCandy[0].Candy = 8; },
         "SkillMaster.json: ForceCandy[0].Candy: candy 8"},
        {[](Level& l) { l.Mission.OneCandy[0].MissionID = 10; },
         "MissionMaster.json: OneCandy[0].MissionID: mission 10"},
        {[](Level& l) { l.Mission.GoalHero[0].HeroID = 5; },
         "MissionMaster.json: GoalHero[0].HeroID: hero 5"},
        {[](Level& l) { l.Mission.Relic[0].Relic = {99}; },
         "MissionMaster.json: Relic[0].Relic[0]: relic 99"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].message);
        // A fresh copy for each row; an edit left over from an earlier row could be reported in
        // place of the one under test.
        Level l = FixtureLevel();
        cases[i].edit(l);
        try {
            // Runs the checks again on the edited masters; the edit alone would go unnoticed.
            test::Rebuild(l);
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, cases[i].message.size()), cases[i].message)
                << e.what();
        }
    }
    // A date allowed from floor 1 on makes a date-only pool fine.
    Level l = FixtureLevel();
    l.Deck.RelicCards = {CardType::date};
    // With the fixture's own value the same pool is refused, as the RelicCards row above shows, so
    // this line is what makes it valid.
    l.Deck.CanDateFloor = 1;
    EXPECT_NO_THROW(test::Rebuild(l));
}

}  // namespace
}  // namespace hd
