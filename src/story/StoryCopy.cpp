/*
 * Copies a story by making a new object for each of its lines. The copy constructor takes over the
 * plain fields and then fills the list through cloneLine, and assignment builds on that
 * constructor.
 */
#include <stdexcept>

#include "story/Story.h"

namespace hd {
namespace {

std::unique_ptr<StoryLine> cloneLine(const StoryLine& line) {
    // Text lines first: they are typed lines too.
    if (const auto* l = line.As<StoryTextLine>())
        return std::make_unique<StoryTextLine>(*l);
    if (const auto* l = line.As<StoryMusicLine>())
        return std::make_unique<StoryMusicLine>(*l);
    if (const auto* l = line.As<StoryGaugeLine>())
        return std::make_unique<StoryGaugeLine>(*l);
    if (const auto* l = line.As<StoryCheckLine>())
        return std::make_unique<StoryCheckLine>(*l);
    if (const auto* l = line.As<StoryIfDeadLine>())
        return std::make_unique<StoryIfDeadLine>(*l);
    if (const auto* l = line.As<StoryGoalLine>())
        return std::make_unique<StoryGoalLine>(*l);
    // This test also accepts text lines, so placed first it would copy one without its words, hero
    // and balloon.
    if (const auto* l = line.As<StoryTypedLine>())
        return std::make_unique<StoryTypedLine>(*l);
    // Throws instead of leaving a line out, which would shift the later ones.
    throw std::logic_error("Story: a line of an unknown kind cannot be copied");
}

}  // namespace

// Keep in step with the fields of Story.
Story::Story(const Story& other)
    : storyID(other.storyID),
      title(other.title),
      background(other.background),
      music(other.music),
      curtain(other.curtain),
      text(other.text),
      actor(other.actor),
      deadMessage(other.deadMessage),
      checkResult(other.checkResult),
      cursor(other.cursor),
      lineNumbers(other.lineNumbers),
      checkOrder(other.checkOrder) {
    // The order must be kept, because cursor and lineNumbers refer to lines by position.
    lines.reserve(other.lines.size());
    for (const auto& line : other.lines)
        lines.push_back(cloneLine(*line));
}

Story& Story::operator=(const Story& other) {
    // The copy is complete before anything here changes, so a throw leaves this story as it was.
    // Being a temporary, it selects the move assignment and not this operator again.
    if (this != &other)
        *this = Story(other);
    return *this;
}

}  // namespace hd
