/*
 * Turns line kinds and check results into words and script words back into line kinds, using each
 * word's position in a table as the enum value.
 */
#include "story/StoryLine.h"

#include <array>

namespace hd {
namespace {

// Must follow the enum's order: "music" at index 4 is StoryLineType::music.
constexpr std::array<std::string_view, 17> lineNames = {
    "meta",  "fadeIn",  "fadeOut", "text", "music", "gauge",  "living", "chest", "shop",
    "check", "success", "fail",    "save", "load",  "ifDead", "goal",   "bg"};
constexpr std::array<std::string_view, 4> resultNames = {"yet", "success", "fail", "done"};

}  // namespace

std::string_view Name(StoryLineType v) {
    // A negative value becomes a huge index and so fails the bounds test too.
    auto i = static_cast<size_t>(v);
    return i < lineNames.size() ? lineNames[i] : std::string_view{};
}

std::string_view Name(StoryCheckResultType v) {
    auto i = static_cast<size_t>(v);
    return i < resultNames.size() ? resultNames[i] : std::string_view{};
}

std::optional<StoryLineType> ParseStoryLineType(std::string_view word) {
    for (size_t i = 0; i < lineNames.size(); ++i) {
        if (lineNames[i] == word)
            return static_cast<StoryLineType>(i);
    }
    return std::nullopt;
}

}  // namespace hd
