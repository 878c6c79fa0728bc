#pragma once
// The text box at the bottom of the story screen: it types each line of the story letter
// by letter under the speaker's portrait and name, keeps the log of the story's lines,
// and holds step actions that the next clicks run before the story moves on. The story
// itself belongs to the day's turn machine; the console only borrows it.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/node/Behaviour.h"
#include "story/Story.h"
#include "ui/TypeWriter.h"

namespace hd {

class Image;
class Text;
class TextManager;

class ConsolePresenter : public Behaviour {
public:
    using Action = std::function<void()>;
    // Letters per second, normally and in skip mode.
    static constexpr double Speed = 20;
    static constexpr double QuickSpeed = 100;

    // The player's pace (PlayerSettings::LettersPerSecond); 0 shows each text at once.
    double LettersPerSecond = Speed;
    // The box as a whole; Icon and Head are the speaker's portrait and name tag.
    Node* Console = nullptr;
    Image* Icon = nullptr;
    Text* Head = nullptr;
    Text* Body = nullptr;
    // Where the speakers' names come from (TextManager::Hero(id).Name).
    const TextManager* Texts = nullptr;
    // The story being played; owned by the caller.
    Story* CurrentStory = nullptr;
    // Skip mode types fast; a text already typing keeps its pace.
    bool Quick = false;
    // Every story line shown, in order, for the story log.
    std::vector<Story::TextLine> Log;

    void StartStory(Story* story) { CurrentStory = story; }

    // Shows the box without portrait or name and types text; completion runs once it is
    // all shown (at once on a click). Not logged: living, death and reward messages.
    void PushText(const std::string& text, Action completion = {});
    // A line of the story: its speaker's portrait and name (none for narration), logged.
    void PushText(const Story::TextLine& line, Action completion = {});
    // Hides the box (a fade line of the story); a text still typing stops there, and its
    // completion never runs.
    void Hide();

    void AddStepActionFirst(Action action) { stepActions.push_front(std::move(action)); }
    void AddStepActionLast(Action action) { stepActions.push_back(std::move(action)); }
    std::size_t StepActionCount() const { return stepActions.size(); }

    // One click, as far as the console is concerned: a typing text is completed, else the
    // first step action runs. False when neither was there, so the click is the story's.
    bool StepPresentation();
    // One click: StepPresentation, else the story steps. Null when the console took the
    // click, when there is no story, or when the story is done (CurrentStory->IsDone()).
    const Story::Line* Step();

    bool Typing() const { return writer.Typing(); }
    // The typing, for a caller that waits on its tween.
    const TypeWriter& Writer() const { return writer; }

private:
    void showSpeaker(bool shown);

    TypeWriter writer;
    std::deque<Action> stepActions;
};

// The console over parent (the story screen), laid out for a 360 x 640 portrait screen:
// a box of about 150 units at the bottom, clear of the bottom safe-area inset, the
// portrait at its left, the name tag on its upper edge and the text wrapping beside the
// portrait. Starts hidden.
ConsolePresenter& BuildConsole(Node& parent, const TextManager* texts);
// Units from the bottom of parent to the top of the console's name tag, for the stage.
float ConsoleTop();

}  // namespace hd
