// hundred-days story FILE: prints what one story script plays (see story/StoryTrace.h).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/Commands.h"
#include "story/StoryError.h"
#include "story/StoryTrace.h"
#include "story/TextManager.h"

namespace hd {

// Works in three steps: options and floor word, script file, trace. It returns 2 with the usage
// text for bad arguments, and 1 when the floor words, the file or the story itself fails.
int StoryCommand(const Args& args) {
    StoryTraceOptions options;
    try {
        options = ParseStoryTraceArgs(args);
        // The floor words are the game's own texts, read from its data folder.
        FolderResourceReader reader(DataDir({}));
        // Runs after parsing because it works on the parsed options. DataDir gets an empty list,
        // so no argument of this command picks the folder.
        FloorWord(options, TextManager(reader).Main());
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr,
                     "hundred-days story: %s\n"
                     "usage: hundred-days story FILE [--player NAME] [--target NAME]\n"
                     "         [--player-id N] [--target-id N] (speakers of {player} and\n"
                     "         {target} lines; 0 and 1 by default)\n"
                     "         [--floor N] (the floor whose word fills {floor}; 1 by default)\n"
                     "         [--order visual,body,intel,luck] [--checks s,f,s,...]\n",
                     e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hundred-days story: the floor words: %s\n", e.what());
        return 1;
    }
    // Binary mode hands the script's line endings to the trace unchanged on every platform.
    std::ifstream in(options.File, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "hundred-days story: cannot read %s\n", options.File.c_str());
        return 1;
    }
    std::ostringstream script;
    script << in.rdbuf();
    try {
        TraceStory(script.str(), options, std::cout);
    } catch (const StoryError& e) {
        // Pushes out the lines traced before the fault, so that they appear ahead of the message
        // on stderr.
        std::cout.flush();
        std::fprintf(stderr, "hundred-days story: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace hd
