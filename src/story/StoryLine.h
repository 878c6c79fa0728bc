#pragma once
// The line objects of a parsed story script: one per instruction, dialogue or narration
// line, each telling its kind. Story names them as its own (Story::TextLine and so on).
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "model/Enums.h"

namespace hd {

enum class StoryLineType : int32_t {
    meta = 0,
    fadeIn = 1,
    fadeOut = 2,
    text = 3,
    music = 4,
    gauge = 5,
    living = 6,
    chest = 7,
    shop = 8,
    check = 9,
    success = 10,
    fail = 11,
    save = 12,
    load = 13,
    ifDead = 14,
    goal = 15,
};

// The state of the dice check being played (see Story::Step).
enum class StoryCheckResultType : int32_t { yet = 0, success = 1, fail = 2, done = 3 };

// The kind's name as written in scripts ("fadeIn"); "" for values outside.
std::string_view Name(StoryLineType v);
std::string_view Name(StoryCheckResultType v);
// The kind of an instruction word, case-sensitive; nothing for other words.
std::optional<StoryLineType> ParseStoryLineType(std::string_view word);

class StoryLine {
public:
    virtual ~StoryLine() = default;
    virtual StoryLineType Type() const = 0;

    // This line as one of the concrete kinds, or null when it is another.
    template <typename T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

// Every kind that carries nothing: fadeIn, fadeOut, a bare text, living, chest, shop,
// success, fail, save, load.
class StoryTypedLine : public StoryLine {
public:
    explicit StoryTypedLine(StoryLineType type) : type(type) {}
    StoryLineType Type() const override { return type; }

private:
    StoryLineType type;
};

// A spoken or thought line of a hero, or narration (HeroID -1). Also a typed text line.
class StoryTextLine : public StoryTypedLine {
public:
    StoryTextLine() : StoryTypedLine(StoryLineType::text) {}
    StoryTextLine(std::string text, int heroID, std::string balloon, std::string emoticon)
        : StoryTypedLine(StoryLineType::text),
          text(std::move(text)),
          heroID(heroID),
          balloon(std::move(balloon)),
          emoticon(std::move(emoticon)) {}

    const std::string& Text() const { return text; }
    int HeroID() const { return heroID; }
    // "(" for a thought, any other value for a spoken line, "" for narration.
    const std::string& Balloon() const { return balloon; }
    // An emoticon code, "-" to hide the current one, or "".
    const std::string& Emoticon() const { return emoticon; }

private:
    std::string text;
    int heroID = -1;
    std::string balloon;
    std::string emoticon;
};

class StoryMusicLine : public StoryLine {
public:
    explicit StoryMusicLine(std::string name) : name(std::move(name)) {}
    StoryLineType Type() const override { return StoryLineType::music; }
    // A clip name, or "off".
    const std::string& Name() const { return name; }

private:
    std::string name;
};

// The gauges and specs that the story changes at this point.
class StoryGaugeLine : public StoryLine {
public:
    StoryGaugeLine(std::set<LifeType> lifes, std::set<SpecType> specs)
        : lifes(std::move(lifes)), specs(std::move(specs)) {}
    StoryLineType Type() const override { return StoryLineType::gauge; }
    const std::set<LifeType>& Lifes() const { return lifes; }
    const std::set<SpecType>& Specs() const { return specs; }

private:
    std::set<LifeType> lifes;
    std::set<SpecType> specs;
};

class StoryCheckLine : public StoryLine {
public:
    explicit StoryCheckLine(SpecType spec) : Spec(spec) {}
    StoryLineType Type() const override { return StoryLineType::check; }
    SpecType Spec;
};

// Sets the message of the result screen should the player die after this point.
class StoryIfDeadLine : public StoryLine {
public:
    explicit StoryIfDeadLine(std::string message) : message(std::move(message)) {}
    StoryLineType Type() const override { return StoryLineType::ifDead; }
    const std::string& Message() const { return message; }

private:
    std::string message;
};

// The run reaches its goal here.
class StoryGoalLine : public StoryLine {
public:
    explicit StoryGoalLine(std::string message) : message(std::move(message)) {}
    StoryLineType Type() const override { return StoryLineType::goal; }
    const std::string& Message() const { return message; }

private:
    std::string message;
};

}  // namespace hd
