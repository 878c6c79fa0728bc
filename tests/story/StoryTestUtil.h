#pragma once
// Helpers of the story tests: parse an inline script and describe lines in a few
// characters, so a whole play-through reads as one list.
#include <string>
#include <vector>

#include "story/Story.h"

namespace hd::test {

inline Story parseScript(const std::string& script, std::vector<SpecType> order = {}) {
    return Story::FromText(script, "ハル", "ミオ", order, "t");
}

// A text line reads as its text, a check as "check:<spec>", any other kind as its name.
inline std::string describe(const StoryLine& line) {
    if (auto* t = line.As<StoryTextLine>())
        return t->Text();
    if (auto* c = line.As<StoryCheckLine>())
        return "check:" + std::string(Name(c->Spec));
    return std::string(Name(line.Type()));
}

// Steps to the end, answering each check with the next of answers (then failure).
inline std::vector<std::string> play(Story& story, std::vector<bool> answers = {}) {
    std::vector<std::string> out;
    size_t next = 0;
    for (int guard = 0; guard < 100; ++guard) {
        const StoryLine* line = story.Step();
        if (!line)
            return out;
        out.push_back(describe(*line));
        if (line->Type() == StoryLineType::check) {
            story.CheckDone(next < answers.size() && answers[next]);
            ++next;
        }
    }
    out.push_back("(runaway)");
    return out;
}

}  // namespace hd::test
