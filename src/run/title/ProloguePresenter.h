#pragma once
// The prologue told before the very first run: the legend of the tower in faded colours
// over the tavern, then the two friends setting out, typed line by line into a box at the
// foot of the screen. Each tap finishes what moves (a fade, the typing) or goes on to the
// next line; the last tap opens the first run.
#include <memory>
#include <optional>
#include <string>

#include "engine/node/Behaviour.h"
#include "story/Story.h"
#include "ui/TypeWriter.h"

namespace hd {

class Image;
class MusicPlayer;
class Text;
class TextManager;
class Tween;

class ProloguePresenter : public Behaviour {
public:
    static constexpr double Speed = 20;  // letters a second
    static constexpr double OpeningSeconds = 3;
    static constexpr double FadeSeconds = 2;

    // Builds the prologue over the whole of parent, its story read from text; it plays
    // its music on music.
    static ProloguePresenter& Create(Node& parent, const TextManager& text, MusicPlayer& music);

    Image* Bg = nullptr;
    Image* Left = nullptr;
    Image* Right = nullptr;
    Node* Console = nullptr;
    Text* Message = nullptr;
    Image* Curtain = nullptr;

    // The fade or the typing now running; null or finished when a tap goes on.
    const std::shared_ptr<Tween>& CurrentAnimation() const { return currentAnimation; }
    void OnClick();

    void Start() override;

private:
    void startStory();
    void next();
    void typeOut(const std::string& text);
    void fade(float curtain, float volume, bool dawnOfToday);
    void fail(const std::string& why);
    void leave();

    MusicPlayer* music = nullptr;
    std::optional<Story> story;
    TypeWriter typer;
    std::shared_ptr<Tween> currentAnimation;
    bool leaving = false;
};

}  // namespace hd
