#pragma once
// Parsed stories kept for a batch of runs: each script is parsed once for a hero, a
// target and a check order, and every later turn that plays it gets a copy. Parsing is
// the largest cost of a simulated turn otherwise.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "context/GameContext.h"
#include "story/Story.h"

namespace hd {

class StoryCache {
public:
    // The story of the card picked in ctx, as ctx.CreateStory(text) would make it.
    Story Get(GameContext& ctx, const TextManager& text, const std::vector<SpecType>& checkOrder);

    size_t Size() const { return stories.size(); }

private:
    using Key = std::tuple<std::string, int32_t, int32_t, std::vector<SpecType>>;
    std::map<Key, Story> stories;
    // Many heroes, targets and orders over a long batch: start afresh rather than grow.
    static constexpr size_t limit = 4096;
};

}  // namespace hd
