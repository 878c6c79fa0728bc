/*
 * Turns the profile, the run and the history into JSON and back, checking shape and number ranges
 * on the way in. Each reader hands down the path of the field it is at, so a failure deep inside a
 * record names the exact spot. The first bad field throws StateJsonError, so a caller gets a whole
 * record or none. Writers check nothing, and a field name must be spelled alike in the writer and
 * its reader. Whether an id or an amount makes sense in the game is not judged here.
 */
#include "context/StateJson.h"

#include <cstdint>
#include <limits>

namespace hd {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw StateJsonError(path, what);
}

// An empty path stands for the record itself, so its fields read "Board" and not ".Board".
std::string join(const std::string& path, const char* name) {
    return path.empty() ? std::string(name) : path + "." + name;
}

// The result refers into obj, which must outlive its use. The object test comes first because find
// on an array or a number just finds nothing, and a wrong type would be reported as a missing
// field.
const json& member(const json& obj, const std::string& path, const char* name) {
    if (!obj.is_object())
        fail(path, "expected an object");
    auto it = obj.find(name);
    if (it == obj.end())
        fail(join(path, name), "missing");
    return *it;
}

// Both bounds are inclusive, and hi must not be negative, since it is compared as an unsigned
// number below.
int64_t readInteger(const json& v, const std::string& path, int64_t lo, int64_t hi) {
    // A number with a fraction part is refused even when it is whole, such as 3.0.
    if (!v.is_number_integer())
        fail(path, "expected an integer");
    // Numbers above the signed 64-bit maximum must be caught before the conversion:
    // 18446744073709551615 would turn into -1 and pass any range that holds -1.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(hi)) {
        fail(path, "out of range");
    }
    auto x = v.get<int64_t>();
    if (x < lo || x > hi)
        fail(path, "out of range");
    return x;
}

int32_t readInt(const json& v, const std::string& path) {
    return static_cast<int32_t>(readInteger(v, path, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
}

int32_t intField(const json& obj, const std::string& path, const char* name) {
    return readInt(member(obj, path, name), join(path, name));
}

// Enumerations are saved as their numbers; only the numbers of real values are accepted.
template <typename E>
E readEnum(const json& v, const std::string& path, int32_t count) {
    // Relies on the enumeration running from 0 without gaps: with a count of 4, the numbers 0 to 3
    // pass and 4 is out of range.
    auto x = readInteger(v, path, 0, count - 1);
    return static_cast<E>(x);
}

template <typename F>
void eachElement(const json& v, const std::string& path, F&& f) {
    if (!v.is_array())
        fail(path, "expected an array");
    for (size_t i = 0; i < v.size(); ++i)
        f(v[i], path + "[" + std::to_string(i) + "]");
}

// Order and repeated numbers are kept as saved.
std::vector<int32_t> readIntList(const json& v, const std::string& path) {
    std::vector<int32_t> out;
    eachElement(v, path,
                [&](const json& e, const std::string& p) { out.push_back(readInt(e, p)); });
    return out;
}

// A number listed twice is quietly taken once, unlike a repeated key in readPairs.
std::set<int32_t> readIntSet(const json& v, const std::string& path) {
    std::set<int32_t> out;
    eachElement(v, path, [&](const json& e, const std::string& p) { out.insert(readInt(e, p)); });
    return out;
}

template <typename E>
std::vector<E> readEnumList(const json& v, const std::string& path, int32_t count) {
    std::vector<E> out;
    eachElement(v, path, [&](const json& e, const std::string& p) {
        out.push_back(readEnum<E>(e, p, count));
    });
    return out;
}

// [[key, value], ...]; a key given twice is an error, not a silent overwrite.
template <typename Add>
void readPairs(const json& v, const std::string& path, Add&& add) {
    eachElement(v, path, [&](const json& e, const std::string& p) {
        // The size is tested before e[0] and e[1] are touched, because indexing a constant array
        // past its end is undefined.
        if (!e.is_array() || e.size() != 2)
            fail(p, "expected a [key, value] pair");
        // add stores the pair and returns true, or returns false when the key is already held.
        if (!add(readInt(e[0], p + "[0]"), readInt(e[1], p + "[1]")))
            fail(p, "duplicate key");
    });
}

uint64_t readUnsigned(const json& v, const std::string& path) {
    // The parser stores whole numbers from 0 up as unsigned, but a value built in code from a
    // signed int is stored as signed; the second half accepts those too. The full unsigned 64-bit
    // range is allowed, so no upper bound is needed.
    if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
        fail(path, "expected a whole number of at least 0");
    return v.get<uint64_t>();
}

// Counts on daily being the highest-numbered kind: one added after it would be refused on reading
// until this names the new last kind.
constexpr int32_t kindCount = static_cast<int32_t>(RunKind::daily) + 1;

// The seed and its kind, which a run and a history entry both carry; older records have
// neither, and read as a run with no seed.
template <typename Record>
void readSeed(const json& j, Record& r) {
    // Absent and null differ: a missing Seed leaves the record as it was, while a null one is an
    // error.
    if (auto it = j.find("Seed"); it != j.end())
        r.Seed = readUnsigned(*it, "Seed");
    if (auto it = j.find("Kind"); it != j.end())
        r.Kind = readEnum<RunKind>(*it, "Kind", kindCount);
}

template <typename Record>
void writeSeed(json& j, const Record& r) {
    // Tests whether a seed is there, not its value, so a seed of 0 is written too.
    if (r.Seed)
        j["Seed"] = *r.Seed;
    // A fresh run leaves Kind out, so a new record must start as fresh for the value to survive
    // saving and loading.
    if (r.Kind != RunKind::fresh)
        j["Kind"] = static_cast<int32_t>(r.Kind);
}

Random::Words readDraws(const json& v, const std::string& path) {
    // The count is settled here because the loop below indexes v by the size of words.
    if (!v.is_array() || v.size() != 4)
        fail(path, "expected four whole numbers");
    Random::Words words{};
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = readUnsigned(v[i], path + "[" + std::to_string(i) + "]");
    // Asked once all the words are in, since the rule is about them together and not about one
    // word.
    if (!Random::Usable(words))
        fail(path, "four zeros are no random stream");
    return words;
}

template <typename Map>
json writePairs(const Map& m) {
    // Starts as an array because a default json is null, which eachElement would refuse when an
    // empty map is read back.
    json out = json::array();
    for (const auto& [k, v] : m)
        out.push_back(json::array({k, v}));
    return out;
}

template <typename E>
json writeEnumList(const std::vector<E>& list) {
    json out = json::array();
    for (E e : list)
        out.push_back(static_cast<int32_t>(e));
    return out;
}

json toJson(const Life& l) {
    return {{"Heart", l.Heart}, {"Energy", l.Energy}, {"Money", l.Money}};
}

json toJson(const Spec& s) {
    return {{"Visual", s.Visual}, {"Body", s.Body}, {"Intel", s.Intel}, {"Luck", s.Luck}};
}

json toJson(const Weapon& w) {
    return {{"Visual", w.Visual}, {"Body", w.Body}, {"Intel", w.Intel}, {"Luck", w.Luck}};
}

Life readLife(const json& j, const std::string& path) {
    // The values go in by position, so they must stay in the order Life takes them; readSpec
    // depends on order in the same way.
    return {intField(j, path, "Heart"), intField(j, path, "Energy"), intField(j, path, "Money")};
}

Spec readSpec(const json& j, const std::string& path) {
    return {intField(j, path, "Visual"), intField(j, path, "Body"), intField(j, path, "Intel"),
            intField(j, path, "Luck")};
}

Weapon readWeapon(const json& j, const std::string& path) {
    Weapon w;
    w.Visual = readIntList(member(j, path, "Visual"), join(path, "Visual"));
    w.Body = readIntList(member(j, path, "Body"), join(path, "Body"));
    w.Intel = readIntList(member(j, path, "Intel"), join(path, "Intel"));
    w.Luck = readIntList(member(j, path, "Luck"), join(path, "Luck"));
    return w;
}

// Each count is taken from the enumerator assumed to be last; a value added behind it needs its
// count moved along, or saves holding it will not load.
constexpr int32_t cardCount = static_cast<int32_t>(CardType::boss) + 1;
constexpr int32_t lifeCount = static_cast<int32_t>(LifeType::money) + 1;
constexpr int32_t specCount = static_cast<int32_t>(SpecType::luck) + 1;

BoardState readBoard(const json& j, const std::string& path) {
    BoardState b;
    b.Turn = intField(j, path, "Turn");
    // Hands are appended below, so whatever a new BoardState starts with has to go first.
    b.Deck.clear();
    auto deckPath = join(path, "Deck");
    eachElement(member(j, path, "Deck"), deckPath, [&](const json& e, const std::string& p) {
        // A hand is itself a list, so a bad first card in the second hand is reported as
        // "Board.Deck[1][0]".
        b.Deck.push_back(readEnumList<CardType>(e, p, cardCount));
    });
    return b;
}

PlayerState readPlayer(const json& j, const std::string& path) {
    PlayerState p;
    p.Life = readLife(member(j, path, "Life"), join(path, "Life"));
    p.Spec = readSpec(member(j, path, "Spec"), join(path, "Spec"));
    p.Weapon = readWeapon(member(j, path, "Weapon"), join(path, "Weapon"));
    p.Relic = readIntList(member(j, path, "Relic"), join(path, "Relic"));
    p.Revival =
        readEnumList<LifeType>(member(j, path, "Revival"), join(path, "Revival"), lifeCount);
    return p;
}

}  // namespace

json ToJson(const UserState& u) {
    return {{"CurrentHero", u.CurrentHero},
            {"Hero", writePairs(u.Hero)},
            {"Relic", u.Relic},
            {"Candy", u.Candy},
            {"Mission", u.Mission},
            {"Ticket", u.Ticket},
            {"RewardAt", u.RewardAt}};
}

json ToJson(const SingleGameState& g) {
    json deck = json::array();
    for (const Hand& h : g.Board.Deck)
        deck.push_back(writeEnumList(h));
    json player = {{"Life", toJson(g.Player.Life)},
                   {"Spec", toJson(g.Player.Spec)},
                   {"Weapon", toJson(g.Player.Weapon)},
                   {"Relic", g.Player.Relic},
                   {"Revival", writeEnumList(g.Player.Revival)}};
    json j = {{"Board", {{"Turn", g.Board.Turn}, {"Deck", std::move(deck)}}},
              {"Player", std::move(player)},
              {"TargetID", g.TargetID},
              {"PickCardIdx", g.PickCardIdx},
              {"MissionFlag", writePairs(g.MissionFlag)},
              {"DiceResult", g.DiceResult},
              {"CandyResult", g.CandyResult},
              {"RelicResult", g.RelicResult},
              {"CheckOrderResult", writeEnumList(g.CheckOrderResult)}};
    writeSeed(j, g);
    // Left out when the run holds no draws; the reader then leaves the field unset.
    if (g.Draws)
        j["Draws"] = *g.Draws;
    return j;
}

UserState UserStateFromJson(const json& j) {
    const std::string root;
    UserState u;
    u.CurrentHero = intField(j, root, "CurrentHero");
    readPairs(member(j, root, "Hero"), "Hero", [&](int32_t id, int32_t exp) {
        // Looked up before storing, because assigning through [] would overwrite the earlier
        // value. For [[3,10],[3,20]] the second pair returns false and the load fails with
        // "Hero[1]: duplicate key".
        if (u.Hero.Contains(id))
            return false;
        u.Hero[id] = exp;
        return true;
    });
    u.Relic = readIntSet(member(j, root, "Relic"), "Relic");
    u.Candy = readIntSet(member(j, root, "Candy"), "Candy");
    u.Mission = readIntSet(member(j, root, "Mission"), "Mission");
    u.Ticket = intField(j, root, "Ticket");
    // The bounds are the whole signed 64-bit range, so what is still refused is a non-integer or a
    // number too large for it.
    u.RewardAt =
        readInteger(member(j, root, "RewardAt"), "RewardAt", std::numeric_limits<int64_t>::min(),
                    std::numeric_limits<int64_t>::max());
    return u;
}

SingleGameState SingleGameStateFromJson(const json& j) {
    const std::string root;
    SingleGameState g;
    g.Board = readBoard(member(j, root, "Board"), "Board");
    g.Player = readPlayer(member(j, root, "Player"), "Player");
    g.TargetID = intField(j, root, "TargetID");
    g.PickCardIdx = intField(j, root, "PickCardIdx");
    // emplace leaves an existing entry alone and reports false, which readPairs turns into the
    // duplicate error.
    readPairs(member(j, root, "MissionFlag"), "MissionFlag",
              [&](int32_t id, int32_t n) { return g.MissionFlag.emplace(id, n).second; });
    g.DiceResult = readIntList(member(j, root, "DiceResult"), "DiceResult");
    g.CandyResult = readIntList(member(j, root, "CandyResult"), "CandyResult");
    g.RelicResult = readIntList(member(j, root, "RelicResult"), "RelicResult");
    g.CheckOrderResult =
        readEnumList<SpecType>(member(j, root, "CheckOrderResult"), "CheckOrderResult", specCount);
    readSeed(j, g);
    // Optional like Seed and Kind, but once present it must be a complete set of words.
    if (auto it = j.find("Draws"); it != j.end())
        g.Draws = readDraws(*it, "Draws");
    return g;
}

json ToJson(const RunRecord& r) {
    json j = {{"Time", r.Time},
              {"HeroID", r.HeroID},
              {"TargetID", r.TargetID},
              {"Day", r.Day},
              {"End", r.End},
              {"Score", r.Score},
              {"Missions", writePairs(r.Missions)}};
    writeSeed(j, r);
    return j;
}

// Every field but Seed and Kind is required. Paths start at this record, which does not know its
// place in a history.
RunRecord RunRecordFromJson(const json& j) {
    const std::string root;
    RunRecord r;
    r.Time = readInteger(member(j, root, "Time"), "Time", std::numeric_limits<int64_t>::min(),
                         std::numeric_limits<int64_t>::max());
    r.HeroID = intField(j, root, "HeroID");
    r.TargetID = intField(j, root, "TargetID");
    r.Day = intField(j, root, "Day");
    r.End = intField(j, root, "End");
    r.Score = intField(j, root, "Score");
    readPairs(member(j, root, "Missions"), "Missions",
              [&](int32_t id, int32_t n) { return r.Missions.emplace(id, n).second; });
    readSeed(j, r);
    return r;
}

json ToJson(const RunHistory& history) {
    json out = json::array();
    for (const RunRecord& r : history)
        out.push_back(ToJson(r));
    return out;
}

// One bad entry fails the whole history; none is skipped.
RunHistory RunHistoryFromJson(const json& j) {
    RunHistory out;
    eachElement(j, "", [&](const json& e, const std::string& p) {
        try {
            out.push_back(RunRecordFromJson(e));
        } catch (const StateJsonError& err) {
            // Puts the entry's index in front of the field: a bad Day in the third entry becomes
            // "[2].Day", and an entry that is no object, whose Field is empty, becomes "[2]".
            // Building from Reason and not from the message keeps the field from appearing twice.
            throw StateJsonError(p + (err.Field.empty() ? "" : "." + err.Field), err.Reason);
        }
    });
    return out;
}

}  // namespace hd
