#pragma once
// Parsed stories kept for a batch of runs: each script is parsed once for a hero, a
// target and a floor, and every later turn that plays it gets a copy set to the turn's
// check order. The copies share the parsed lines; parsing is the largest cost of a
// simulated turn otherwise.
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
    using Key = std::tuple<std::string, int32_t, int32_t, int32_t>;
    std::map<Key, Story> stories;
    // Many heroes and targets over a long batch: start afresh rather than grow.
    static constexpr size_t limit = 4096;
};

}  // namespace hd
