#pragma once
// Saves that parse and are still wrong, one per kind of damage, written into a folder
// beside a sound profile and run. The store, the run context and the simulator must each
// refuse them with the file and the field named, keep the file and never crash.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "context/FolderStorage.h"
#include "context/StateJson.h"
#include "context/TempDir.h"
#include "model/Level.h"

namespace hd::test {

struct DamagedSave {
    const char* File;   // the file that is damaged
    const char* Field;  // what its message names
    // Turns the sound file's text into the damaged one.
    std::function<std::string(nlohmann::json file)> Damage;
};

// Damage to one field of the record under key.
inline std::function<std::string(nlohmann::json)> spoil(const char* key, const char* pointer,
                                                        nlohmann::json value) {
    return [=](nlohmann::json file) {
        file[key][nlohmann::json::json_pointer(pointer)] = value;
        return file.dump();
    };
}

inline std::vector<DamagedSave> DamagedSaves() {
    using nlohmann::json;
    const char* user = "UserState.json";
    const char* game = "GameState.json";
    const auto inUser = [](const char* p, json v) { return spoil("user_state", p, v); };
    const auto inGame = [](const char* p, json v) { return spoil("single_game_state", p, v); };
    return {
        {game, "single_game_state.Board.Deck", inGame("/Board/Deck", json::array())},
        {game, "single_game_state.Board.Deck[0]", inGame("/Board/Deck/0", json::array())},
        {game, "single_game_state.Board.Turn", inGame("/Board/Turn", 100000)},
        {game, "single_game_state.Board.Turn", inGame("/Board/Turn", 0)},
        {game, "single_game_state.PickCardIdx", inGame("/PickCardIdx", 7)},
        {game, "single_game_state.TargetID", inGame("/TargetID", 42)},
        {game, "single_game_state.Player.Weapon.Body[0]", inGame("/Player/Weapon/Body/0", 999)},
        {game, "single_game_state.Player.Weapon.Luck",
         inGame("/Player/Weapon/Luck", json::array())},
        {game, "single_game_state.Player.Relic[0]", inGame("/Player/Relic", json::array({-3}))},
        {game, "single_game_state.Player.Life.Heart", inGame("/Player/Life/Heart", 2147483647)},
        {game, "single_game_state.Player.Life.Money", inGame("/Player/Life/Money", -1)},
        {game, "single_game_state.Player.Spec.Intel", inGame("/Player/Spec/Intel", 2147483000)},
        {game, "single_game_state.MissionFlag[0][0]",
         inGame("/MissionFlag", json::parse("[[900,1]]"))},
        {game, "single_game_state.DiceResult[0]", inGame("/DiceResult", json::array({123456}))},
        {game, "single_game_state.CandyResult[0]", inGame("/CandyResult", json::array({77}))},
        {game, "single_game_state.RelicResult[0]", inGame("/RelicResult", json::array({1000}))},
        {game, "single_game_state.CheckOrderResult",
         inGame("/CheckOrderResult", json::array({0, 0}))},
        // A run that settled, with a profile that cannot be read: never continued.
        {game, "single_game_state.Settled.CurrentHero", inGame("/Settled", json::object())},
        {user, "user_state.CurrentHero", inUser("/CurrentHero", 9)},
        {user, "user_state.Hero[0][1]", inUser("/Hero/0/1", -5)},
        {user, "user_state.Hero[1][0]", inUser("/Hero/1/0", 50)},
        {user, "user_state.Candy[0]", inUser("/Candy", json::array({-1}))},
        {user, "user_state.Relic[0]", inUser("/Relic", json::array({5000}))},
        {user, "user_state.Mission[0]", inUser("/Mission", json::array({5000}))},
        {user, "user_state.Ticket", inUser("/Ticket", -2)},
        // A number past a double: the JSON library's own error, as the store's.
        {user, "damaged save file",
         [](json file) {
             file["user_state"]["Ticket"] = 12345;
             auto text = file.dump();
             return text.replace(text.find("12345"), 5, "1e400");
         }},
        // A value nested without end under a key the game does not know.
        {game, "nested deeper",
         [](json file) {
             auto text = file.dump();
             return text.substr(0, text.size() - 1) + ",\"x\":" + std::string(50000, '[') +
                    std::string(50000, ']') + "}";
         }},
        // Far larger than any save.
        {user, "larger than",
         [](json file) {
             file["padding"] = std::string(3 << 20, 'a');
             return file.dump();
         }},
    };
}

// A folder holding a sound profile and run of level, then the damage of c.
inline void WriteDamaged(const Level& level, const std::filesystem::path& dir,
                         const DamagedSave& c) {
    Random deal(1);
    FolderStorage sound(dir);
    sound.Save(level.CreateUserState());
    sound.Save(level.CreateSingleGameState(deal, 1, 0, 0));
    const auto path = dir / c.File;
    WriteFile(path, c.Damage(nlohmann::json::parse(ReadFile(path))));
}

}  // namespace hd::test
