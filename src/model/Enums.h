#pragma once
// The four enumerations of the rules. Their numbers are saved with the run and the
// profile; their names are written in master data and used to build resource paths.
#include <cstdint>
#include <optional>
#include <string_view>

namespace hd {

enum class CardType : int32_t {
    visual = 0,
    body = 1,
    intel = 2,
    luck = 3,
    work_visual = 4,
    work_body = 5,
    work_intel = 6,
    work_luck = 7,
    shop = 8,
    date = 9,
    chest = 10,
    rest = 11,
    boss = 12,
};
enum class LifeType : int32_t { heart = 0, energy = 1, money = 2 };
enum class SpecType : int32_t { visual = 0, body = 1, intel = 2, luck = 3 };
enum class RelicDropType : int32_t { shop = 0, chest = 1, date = 2, boss = 3 };

// A work card is a value whose bits above the lowest two equal 4.
inline bool IsWorkCard(CardType c) {
    return (static_cast<int32_t>(c) >> 2) == 1;
}

// Names letter for letter as in the data ("work_visual", "heart"); "" for values outside.
std::string_view Name(CardType v);
std::string_view Name(LifeType v);
std::string_view Name(SpecType v);
std::string_view Name(RelicDropType v);

// The value of a name, or nothing for an unknown name.
std::optional<CardType> ParseCardType(std::string_view name);
std::optional<LifeType> ParseLifeType(std::string_view name);
std::optional<SpecType> ParseSpecType(std::string_view name);
std::optional<RelicDropType> ParseRelicDropType(std::string_view name);

inline constexpr SpecType AllSpecs[] = {SpecType::visual, SpecType::body, SpecType::intel,
                                        SpecType::luck};
inline constexpr LifeType AllLives[] = {LifeType::heart, LifeType::energy, LifeType::money};

}  // namespace hd
