#pragma once
// One parsed story script: the scene header (title, background, music, curtain) and the
// flat list of its lines, with a cursor that the story screen steps one click at a time.
// Control lines (branch markers, return points, the death message) stay inside. Copies
// share the parsed lines, which never change, and each keeps its own place in them.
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
    using BgLine = StoryBgLine;
    using GaugeLine = StoryGaugeLine;
    using CheckLine = StoryCheckLine;
    using IfDeadLine = StoryIfDeadLine;
    using GoalLine = StoryGoalLine;

    // Parses the script, given as its lines split at line feeds. storyID and
    // firstLineNumber only serve the error messages (the script line of data[0]).
    // playerID and targetID are the heroes that speak a "{player}" or "{target}" line; -1
    // when the story has none (such a line is then an error). floorName is the place word
    // of the floor the day is on; empty outside a run, where a "{floor}" is an error.
    // Throws StoryError for a malformed script.
    Story(const std::vector<std::string>& data, const std::string& playerName,
          const std::string& targetName, const std::vector<SpecType>& checkOrder,
          std::string storyID = "", int firstLineNumber = 1, int playerID = -1, int targetID = -1,
          const std::string& floorName = "");

    // Splits a whole script text at line feeds and parses it.
    static Story FromText(const std::string& text, const std::string& playerName,
                          const std::string& targetName, const std::vector<SpecType>& checkOrder,
                          std::string storyID = "", int firstLineNumber = 1, int playerID = -1,
                          int targetID = -1, const std::string& floorName = "");

    Story(Story&&) = default;
    Story& operator=(Story&&) = default;
    // A copy plays on from where this story stands and shares its lines: a caller that
    // parses a script once plays it many times for little (the simulator).
    Story(const Story&) = default;
    Story& operator=(const Story&) = default;

    // This story from its first line, checking in the given order: a script parsed once
    // serves every check order a date or a boss may draw.
    Story WithCheckOrder(std::vector<SpecType> order) const;

    // Fills "{player}", then "{target}", then "{floor}".
    static std::string convert(const std::string& text, const std::string& playerName,
                               const std::string& targetName, const std::string& floorName);

    // Absent until a meta line sets them; Music is also absent for "silent".
    const std::optional<std::string>& Title() const { return script->Title; }
    const std::optional<std::string>& Background() const { return script->Background; }
    const std::optional<std::string>& Music() const { return script->Music; }
    bool Curtain() const { return script->Curtain; }
    // The background in force where the story stands: the last bg line stepped over, else
    // the meta's; empty for none.
    const std::string& CurrentBackground() const { return *background; }
    // The story's ID as the text manager names its script; empty for a bare script.
    const std::string& ID() const { return script->StoryID; }
    // The text line most recently reached; the first line when the script starts with one.
    const TextLine& Text() const { return *text; }
    // The heroes that speak, each once, in order of first appearance.
    const std::vector<int>& Actor() const { return script->Actor; }
    const std::string& DeadMessage() const { return *deadMessage; }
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
    const std::vector<std::unique_ptr<Line>>& Lines() const { return script->Lines; }
    int ScriptLine(size_t index) const { return script->LineNumbers.at(index); }
    int Cursor() const { return cursor; }
    // The check order as it stands, the next ability to check first.
    std::vector<SpecType> CheckOrder() const;

private:
    // What parsing makes; shared by every copy and never changed after.
    struct Script {
        std::string StoryID;
        std::optional<std::string> Title;
        std::optional<std::string> Background;
        std::optional<std::string> Music;
        bool Curtain = false;
        std::vector<int> Actor;
        std::vector<std::unique_ptr<Line>> Lines;
        std::vector<int> LineNumbers;
    };

    // Who and where a script is played: the names and place word its texts are filled
    // with, and the heroes of its "{player}" and "{target}" lines.
    struct Cast {
        const std::string& PlayerName;
        const std::string& TargetName;
        const std::string& FloorName;
        int PlayerID;
        int TargetID;
    };
    static void parseLine(Script& s, const std::string& raw, int number, bool& inBlock,
                          const Cast& cast);
    static void append(Script& s, std::unique_ptr<Line> line, int number);
    // Back to the first line, as parsing leaves a story.
    void restart();
    const Line& lineAt(int index) const { return *script->Lines[static_cast<size_t>(index)]; }
    LineType typeAt(int index) const { return lineAt(index).Type(); }
    int lineCount() const { return static_cast<int>(script->Lines.size()); }
    [[noreturn]] void fail(int index, const std::string& reason) const;
    void stepToCheck();
    void stepToResult();
    void stepToSave();

    std::shared_ptr<const Script> script;
    const TextLine* text = nullptr;            // a line of the script, or an empty one
    const std::string* deadMessage = nullptr;  // an ifDead line's message, or an empty one
    const std::string* background = nullptr;   // a bg line's name, the meta's, or an empty one
    CheckResultType checkResult = CheckResultType::yet;
    int cursor = 0;
    // The check order turns round: orderAt is its front.
    std::vector<SpecType> checkOrder;
    size_t orderAt = 0;
};

}  // namespace hd
