#pragma once
// One parsed story script: the scene header (title, background, music, curtain) and the
// flat list of its lines, with a cursor that the story screen steps one click at a time.
// Control lines (branch markers, return points, the death message) stay inside.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Enums.h"
#include "story/StoryError.h"
#include "story/StoryLine.h"

namespace hd {

class Story {
public:
    using LineType = StoryLineType;
    using CheckResultType = StoryCheckResultType;
    using Line = StoryLine;
    using TypedLine = StoryTypedLine;
    using TextLine = StoryTextLine;
    using MusicLine = StoryMusicLine;
    using GaugeLine = StoryGaugeLine;
    using CheckLine = StoryCheckLine;
    using IfDeadLine = StoryIfDeadLine;
    using GoalLine = StoryGoalLine;

    // Parses the script, given as its lines split at line feeds. storyID and
    // firstLineNumber only serve the error messages (the script line of data[0]).
    // Throws StoryError for a malformed script.
    Story(const std::vector<std::string>& data, const std::string& playerName,
          const std::string& targetName, const std::vector<SpecType>& checkOrder,
          std::string storyID = "", int firstLineNumber = 1);

    // Splits a whole script text at line feeds and parses it.
    static Story FromText(const std::string& text, const std::string& playerName,
                          const std::string& targetName, const std::vector<SpecType>& checkOrder,
                          std::string storyID = "", int firstLineNumber = 1);

    Story(Story&&) = default;
    Story& operator=(Story&&) = default;
    // A copy with its own lines, for a caller that parses a script once and plays it
    // many times (the simulator). Defined in StoryCopy.cpp.
    Story(const Story& other);
    Story& operator=(const Story& other);

    // Fills "{player}", then "{target}".
    static std::string convert(const std::string& text, const std::string& playerName,
                               const std::string& targetName);

    // Absent until a meta line sets them; Music is also absent for "silent".
    const std::optional<std::string>& Title() const { return title; }
    const std::optional<std::string>& Background() const { return background; }
    const std::optional<std::string>& Music() const { return music; }
    bool Curtain() const { return curtain; }
    // The story's ID as the text manager names its script; empty for a bare script.
    const std::string& ID() const { return storyID; }
    // The text line most recently reached; the first line when the script starts with one.
    const TextLine& Text() const { return text; }
    // The heroes that speak, each once, in order of first appearance.
    const std::vector<int>& Actor() const { return actor; }
    const std::string& DeadMessage() const { return deadMessage; }
    CheckResultType CheckResult() const { return checkResult; }

    // Advances to the next line the screen acts on and returns it; null when the story
    // is done (and from then on). Throws StoryError for a script fault met on the way,
    // leaving the story as it was before the call.
    const Line* Step();
    // The result of the dice check just played.
    void CheckDone(bool success);
    bool IsDone() const;
    bool IsEmpty() const { return cursor < 0; }
    // Marks a finished story; it plays nothing more.
    void Clear() { cursor = -1; }

    // For tools and tests: the line objects and the script line each came from.
    const std::vector<std::unique_ptr<Line>>& Lines() const { return lines; }
    int ScriptLine(size_t index) const { return lineNumbers.at(index); }
    int Cursor() const { return cursor; }
    const std::deque<SpecType>& CheckOrder() const { return checkOrder; }

private:
    void parseLine(const std::string& raw, int number, bool& inBlock, const std::string& playerName,
                   const std::string& targetName);
    void append(std::unique_ptr<Line> line, int number);
    LineType typeAt(int index) const { return lines[static_cast<size_t>(index)]->Type(); }
    [[noreturn]] void fail(int index, const std::string& reason) const;
    void stepToCheck();
    void stepToResult();
    void stepToSave();

    std::string storyID;
    std::optional<std::string> title;
    std::optional<std::string> background;
    std::optional<std::string> music;
    bool curtain = false;
    TextLine text;
    std::vector<int> actor;
    std::string deadMessage;
    CheckResultType checkResult = CheckResultType::yet;
    int cursor = 0;
    std::vector<std::unique_ptr<Line>> lines;
    std::vector<int> lineNumbers;
    std::deque<SpecType> checkOrder;
};

}  // namespace hd
