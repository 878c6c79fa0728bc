#include "sim/StoryCache.h"

#include <gtest/gtest.h>

#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "model/Level.h"
#include "story/TextManager.h"

namespace hd {
namespace {

// What a story plays with every check failed: the kinds and texts of its lines.
std::vector<std::string> played(Story story) {
    std::vector<std::string> out{story.Text().Text()};
    while (const Story::Line* line = story.Step()) {
        std::string entry(Name(line->Type()));
        if (const auto* t = line->As<Story::TextLine>())
            entry += " " + t->Text();
        if (const auto* c = line->As<Story::CheckLine>()) {
            entry += " " + std::string(Name(c->Spec));
            story.CheckDone(false);
        }
        out.push_back(entry);
        if (out.size() > 200)
            break;  // a retry loop: enough to compare
    }
    return out;
}

TEST(StoryCacheTest, ACachedStoryPlaysAsAFreshOne) {
    FolderResourceReader reader(HD_TEST_DIR "/sim/fixtures");
    const Level level = Level::Load(reader, "Master");
    TextManager text(reader);
    Store::UseMemory();
    Random rng(5);
    SingleGameContext ctx(level, rng);
    StoryCache cache;
    int dates = 0;
    // Every day of the calendar, playing the last card of each hand (dates and bosses
    // come with a check order of their own).
    while (ctx.Board().Turn <= 6 + 8 + 15) {
        ctx.PickCard(static_cast<int32_t>(ctx.Board().Deck.back().size()) - 1);
        const auto& order = ctx.GameStateCache().CheckOrderResult;
        if (!order.empty())
            ++dates;
        SCOPED_TRACE(ctx.CurrentStoryID());
        const auto fresh = played(ctx.CreateStory(text));
        EXPECT_EQ(played(cache.Get(ctx, text, order)), fresh);
        EXPECT_EQ(played(cache.Get(ctx, text, order)), fresh);  // the copy was not consumed
        if (ctx.Board().Turn == 6 + 8 + 15)
            break;
        ctx.StepTurn();
    }
    EXPECT_GE(dates, 3);
    EXPECT_LT(cache.Size(), 30u);
}

}  // namespace
}  // namespace hd
