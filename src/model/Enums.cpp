/*
 * Converts enum values to names and back through one table per enum, where a name's index is the
 * enum's number. Both directions share two templates, so a table's order must follow its enum.
 */
#include "model/Enums.h"

#include <array>

namespace hd {
namespace {

// Index 4 is "work_visual", matching CardType::work_visual = 4. A list shorter than the declared
// size still compiles and leaves empty names at its end.
constexpr std::array<std::string_view, 13> cardNames = {
    "visual",    "body", "intel", "luck",  "work_visual", "work_body", "work_intel",
    "work_luck", "shop", "date",  "chest", "rest",        "boss"};
constexpr std::array<std::string_view, 3> lifeNames = {"heart", "energy", "money"};
constexpr std::array<std::string_view, 4> specNames = {"visual", "body", "intel", "luck"};
constexpr std::array<std::string_view, 4> dropNames = {"shop", "chest", "date", "boss"};

template <typename E, size_t N>
std::string_view nameOf(const std::array<std::string_view, N>& names, E v) {
    // The sign is tested before the cast to size_t, which would turn a negative number into a huge
    // one.
    auto i = static_cast<int32_t>(v);
    return i >= 0 && static_cast<size_t>(i) < N ? names[i] : std::string_view{};
}

// E appears only in the return type, so callers must name it. The match is exact, including case:
// "rest" is found at index 11 and becomes CardType::rest.
template <typename E, size_t N>
std::optional<E> parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view Name(CardType v) {
    return nameOf(cardNames, v);
}
std::string_view Name(LifeType v) {
    return nameOf(lifeNames, v);
}
std::string_view Name(SpecType v) {
    return nameOf(specNames, v);
}
std::string_view Name(RelicDropType v) {
    return nameOf(dropNames, v);
}

std::optional<CardType> ParseCardType(std::string_view n) {
    return parse<CardType>(cardNames, n);
}
std::optional<LifeType> ParseLifeType(std::string_view n) {
    return parse<LifeType>(lifeNames, n);
}
std::optional<SpecType> ParseSpecType(std::string_view n) {
    return parse<SpecType>(specNames, n);
}
std::optional<RelicDropType> ParseRelicDropType(std::string_view n) {
    return parse<RelicDropType>(dropNames, n);
}

}  // namespace hd
