#pragma once
// The story trace of the "story" command: parses one script and writes, line by line,
// what the story screen would be handed, answering each dice check from a given list.
// Script writers use it to see exactly what a script plays.
#include <iosfwd>
#include <string>
#include <vector>

#include "model/Enums.h"
#include "story/MainTextMaster.h"

namespace hd {

struct StoryTraceOptions {
    std::string File;  // the script file; also names the story in errors
    std::string PlayerName;
    std::string TargetName;
    // The heroes that speak "{player}" and "{target}" lines.
    int PlayerID = 0;
    int TargetID = 1;
    // The floor the day is on, and its place word that fills "{floor}" (see FloorWord).
    int Floor = 1;
    std::string FloorName;
    std::vector<SpecType> CheckOrder;
    std::vector<bool> Checks;  // answers in turn; missing answers count as failure
    int MaxLines = 10000;      // a retry that never succeeds would run forever
};

// Reads "FILE [--player NAME] [--target NAME] [--player-id N] [--target-id N] [--floor N]
// [--order visual,body,...] [--checks s,f,...]";
// throws std::invalid_argument with a message for the user.
StoryTraceOptions ParseStoryTraceArgs(const std::vector<std::string>& args);

// Sets options.FloorName to the place word of options.Floor from the run's texts;
// throws std::invalid_argument when the game has no such floor.
void FloorWord(StoryTraceOptions& options, const MainTextMaster& texts);

// Traces the script text, trimmed as the game trims it, with line numbers of the file.
// Throws StoryError for a malformed script; a fault met while stepping is thrown after
// the lines played before it have been written.
void TraceStory(const std::string& script, const StoryTraceOptions& options, std::ostream& out);

}  // namespace hd
