/*
 * Looks stories up by story, hero, target and floor; the check order stays out of the key because
 * it is applied to the stored story on each call.
 */
#include "sim/StoryCache.h"

#include "model/Level.h"

namespace hd {

Story StoryCache::Get(GameContext& ctx, const TextManager& text,
                      const std::vector<SpecType>& checkOrder) {
    Key key{ctx.CurrentStoryID(), ctx.User().CurrentHero, ctx.TargetID(),
            ctx.Level.Turn2Floor(ctx.Board().Turn)};
    auto it = stories.find(key);
    if (it == stories.end()) {
        // Cleared before the insertion, so the new story survives.
        if (stories.size() >= limit)
            stories.clear();
        it = stories.emplace(std::move(key), ctx.CreateStory(text)).first;
    }
    return it->second.WithCheckOrder(checkOrder);
}

}  // namespace hd
