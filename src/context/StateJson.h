#pragma once
// The profile and the run as JSON, field names as in the records and enumerations as
// their numbers. Maps are written as arrays of [key, value] pairs so that the hero map
// keeps the order in which heroes were gained.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "model/RunRecord.h"
#include "model/SingleGameState.h"
#include "model/UserState.h"

namespace hd {

// A record that does not have the shape of its type; the message starts with the field
// path ("Player.Weapon.Luck[2]: expected an integer").
class StateJsonError : public std::runtime_error {
public:
    StateJsonError(std::string field, std::string reason)
        : std::runtime_error(field.empty() ? reason : field + ": " + reason),
          Field(std::move(field)),
          Reason(std::move(reason)) {}
    std::string Field;  // empty for the record itself
    std::string Reason;
};

nlohmann::json ToJson(const UserState& user);
nlohmann::json ToJson(const SingleGameState& game);

// Throw StateJsonError on a missing or mistyped field; unknown fields are ignored.
UserState UserStateFromJson(const nlohmann::json& j);
SingleGameState SingleGameStateFromJson(const nlohmann::json& j);

// The run history: an array of entries, oldest first.
nlohmann::json ToJson(const RunRecord& record);
nlohmann::json ToJson(const RunHistory& history);
RunRecord RunRecordFromJson(const nlohmann::json& j);
RunHistory RunHistoryFromJson(const nlohmann::json& j);

}  // namespace hd
