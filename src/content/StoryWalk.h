#pragma once
// Plays a parsed story from its start to its end the way the story screen steps it,
// answering its dice checks from a fixed pattern (some failures, then successes), with
// a bound on the steps so that a script that loops for ever is found, not hung on.
#include <string>

#include "story/Story.h"

namespace hd {

struct StoryWalkResult {
    bool Ended = false;  // Step gave nothing, or a goal line was reached
    bool Goal = false;   // a goal line was reached (play stops there: the results open)
    int Checks = 0;      // dice checks answered
    bool LastCheckSuccess = false;
};

// Plays story (a fresh copy) answering the first failures checks with a failure and
// every later one with a success. Stops after maxSteps steps with Ended false. Throws
// StoryError for a malformed script met on the way.
StoryWalkResult WalkStory(Story story, int failures, int maxSteps);

// "s", "fs", "ffs" …: the pattern of check answers, for messages.
std::string CheckPattern(int failures);

}  // namespace hd
