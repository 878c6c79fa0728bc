/*
 * Steps a story to its end or its goal line, feeding each dice check an answer chosen by how many
 * came before it.
 */
#include "content/StoryWalk.h"

namespace hd {

StoryWalkResult WalkStory(Story story, int failures, int maxSteps) {
    StoryWalkResult result;
    for (int step = 0; step < maxSteps; ++step) {
        const Story::Line* line = story.Step();
        if (line == nullptr) {
            result.Ended = true;
            return result;
        }
        if (line->Type() == Story::LineType::goal) {
            result.Ended = true;
            result.Goal = true;
            return result;
        }
        if (line->Type() == Story::LineType::check) {
            // Read before the count goes up: with failures 2, checks 0 and 1 fail and check 2
            // succeeds.
            const bool success = result.Checks >= failures;
            story.CheckDone(success);
            ++result.Checks;
            result.LastCheckSuccess = success;
        }
    }
    return result;
}

std::string CheckPattern(int failures) {
    return std::string(static_cast<size_t>(failures), 'f') + "s";
}

}  // namespace hd
