#pragma once
// The line objects of a parsed story script: one per instruction, dialogue or narration
// line, each telling its kind. Story names them as its own (Story::TextLine and so on).
#include <cstdint>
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
    bg = 16,
};

// The state of the dice check being played (see Story::Step).
enum class StoryCheckResultType : int32_t { yet = 0, success = 1, fail = 2, done = 3 };

// The kind's name as written in scripts ("fadeIn"); "" for values outside.
std::string_view Name(StoryLineType v);
std::string_view Name(StoryCheckResultType v);
// The kind of an instruction word, case-sensitive; nothing for other words.
std::optional<StoryLineType> ParseStoryLineType(std::string_view word);

// Which of the line classes below a line is. Lines are asked what they are at every step
// of every story, so each carries this tag rather than being cast to find out.
enum class StoryLineForm : uint8_t { typed, text, music, bg, gauge, check, ifDead, goal };

class StoryLine {
public:
    virtual ~StoryLine() = default;
    StoryLineType Type() const { return type; }

    // This line as one of the concrete kinds, or null when it is another.
    template <typename T>
    const T* As() const {
        return T::Holds(form) ? static_cast<const T*>(this) : nullptr;
    }

protected:
    StoryLine(StoryLineType type, StoryLineForm form) : type(type), form(form) {}

private:
    StoryLineType type;
    StoryLineForm form;
};

// Every kind that carries nothing: fadeIn, fadeOut, a bare text, living, chest, shop,
// success, fail, save, load.
class StoryTypedLine : public StoryLine {
public:
    explicit StoryTypedLine(StoryLineType type) : StoryLine(type, StoryLineForm::typed) {}
    // A text line is a typed line too.
    static bool Holds(StoryLineForm f) {
        return f == StoryLineForm::typed || f == StoryLineForm::text;
    }

protected:
    StoryTypedLine(StoryLineType type, StoryLineForm form) : StoryLine(type, form) {}
};

// A spoken or thought line of a hero, or narration (HeroID -1). Also a typed text line.
class StoryTextLine : public StoryTypedLine {
public:
    StoryTextLine() : StoryTypedLine(StoryLineType::text, StoryLineForm::text) {}
    StoryTextLine(std::string text, int heroID, std::string balloon, std::string emoticon)
        : StoryTypedLine(StoryLineType::text, StoryLineForm::text),
          text(std::move(text)),
          heroID(heroID),
          balloon(std::move(balloon)),
          emoticon(std::move(emoticon)) {}

    static bool Holds(StoryLineForm f) { return f == StoryLineForm::text; }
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
    explicit StoryMusicLine(std::string name)
        : StoryLine(StoryLineType::music, StoryLineForm::music), name(std::move(name)) {}
    static bool Holds(StoryLineForm f) { return f == StoryLineForm::music; }
    // A clip name, or "off".
    const std::string& Name() const { return name; }

private:
    std::string name;
};

// The background from this line on: a picture name of Bg/.
class StoryBgLine : public StoryLine {
public:
    explicit StoryBgLine(std::string name)
        : StoryLine(StoryLineType::bg, StoryLineForm::bg), name(std::move(name)) {}
    static bool Holds(StoryLineForm f) { return f == StoryLineForm::bg; }
    const std::string& Name() const { return name; }

private:
    std::string name;
};

// The gauges and specs that the story changes at this point.
class StoryGaugeLine : public StoryLine {
public:
    StoryGaugeLine(std::set<LifeType> lifes, std::set<SpecType> specs)
        : StoryLine(StoryLineType::gauge, StoryLineForm::gauge),
          lifes(std::move(lifes)),
          specs(std::move(specs)) {}
    static bool Holds(StoryLineForm f) { return f == StoryLineForm::gauge; }
    const std::set<LifeType>& Lifes() const { return lifes; }
    const std::set<SpecType>& Specs() const { return specs; }

private:
    std::set<LifeType> lifes;
    std::set<SpecType> specs;
};

class StoryCheckLine : public StoryLine {
public:
    explicit StoryCheckLine(SpecType spec)
        : StoryLine(StoryLineType::check, StoryLineForm::check), Spec(spec) {}
    static bool Holds(StoryLineForm f) { return f == StoryLineForm::check; }
    SpecType Spec;
};

// Sets the message of the result screen should the player die after this point.
class StoryIfDeadLine : public StoryLine {
public:
    explicit StoryIfDeadLine(std::string message)
        : StoryLine(StoryLineType::ifDead, StoryLineForm::ifDead), message(std::move(message)) {}
    static bool Holds(StoryLineForm f) { return f == StoryLineForm::ifDead; }
    const std::string& Message() const { return message; }

private:
    std::string message;
};

// The run reaches its goal here.
class StoryGoalLine : public StoryLine {
public:
    explicit StoryGoalLine(std::string message)
        : StoryLine(StoryLineType::goal, StoryLineForm::goal), message(std::move(message)) {}
    static bool Holds(StoryLineForm f) { return f == StoryLineForm::goal; }
    const std::string& Message() const { return message; }

private:
    std::string message;
};

}  // namespace hd
