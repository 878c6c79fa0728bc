#pragma once
// The rows of the story log: a story line with its speaker's portrait and name (neither
// for narration) above the whole text, wrapped; and a dice check with its spec, the faces
// rolled, what each relic added, and the sum against the goal.
#include <string>
#include <vector>

#include "engine/node/Component.h"
#include "story/Story.h"

namespace hd {

class Image;
class Node;
class Text;
struct LogCheck;
struct MainTextMaster;

class LogItem : public Component {
public:
    static constexpr float IconSize = 48;

    Image* Icon = nullptr;
    Text* Name = nullptr;
    Text* Message = nullptr;

    // The row's view, laid out by the log's column.
    static LogItem& Create(Node& parent);
    // name is the speaker's; unused for narration (hero ID below 0).
    void Bind(const Story::TextLine& line, const std::string& name);
};

class LogCheckItem : public Component {
public:
    static constexpr float DieSize = 28;

    Text* Title = nullptr;
    // The faces rolled go in Dice, one picture each; the relics' part in Relics.
    Node* Dice = nullptr;
    Node* Relics = nullptr;
    Text* Result = nullptr;

    static LogCheckItem& Create(Node& parent);
    void Bind(const LogCheck& check, const MainTextMaster& text);
};

}  // namespace hd
