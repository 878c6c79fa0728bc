/*
 * Walks two JSON values together, depth first, and stops at the first mismatch with its path and
 * reason, or gives nullopt when there is none; each recursion hands its longer path down in the
 * last argument.
 */
#pragma once
// The first place where two saved records differ, as a field path ("Board/Deck/3/1"),
// so that a test comparing two runs says which field went its own way.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

namespace hd::test {

inline std::optional<std::string> FirstDifference(const nlohmann::json& a, const nlohmann::json& b,
                                                  const std::string& at = "") {
    auto here = [&](const std::string& why) { return (at.empty() ? "/" : at) + ": " + why; };
    // type() tells signed from unsigned numbers, so a 1 set from an int and a 1 parsed from text
    // count as different, though == holds them equal.
    if (a.type() != b.type())
        return here(a.dump() + " against " + b.dump());
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key()))
                return here("'" + it.key() + "' only on the left");
            if (auto d = FirstDifference(*it, b.at(it.key()), at + "/" + it.key()))
                return d;
        }
        // Shared keys are already compared, so only presence is left to check.
        for (auto it = b.begin(); it != b.end(); ++it) {
            if (!a.contains(it.key()))
                return here("'" + it.key() + "' only on the right");
        }
        return std::nullopt;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (auto d = FirstDifference(a[i], b[i], at + "/" + std::to_string(i)))
                return d;
        }
        // Lengths come after the shared entries: [1,2] and [1,3,4] give "/1: 2 against 3", not the
        // counts.
        if (a.size() != b.size())
            return here(std::to_string(a.size()) + " entries against " + std::to_string(b.size()));
        return std::nullopt;
    }
    if (a != b)
        return here(a.dump() + " against " + b.dump());
    return std::nullopt;
}

}  // namespace hd::test
