#pragma once
// The animated balloon over a hero's head: a talk or thought balloon pops open, then its
// emoticon (a "!", a sweat drop, a heart...) loops until the next line of the story, or
// the staff's "I have something for you" over a tavern keeper. One routine per balloon
// drives the frames on waits, so a balloon on a still screen lets the loop sleep.
#include <map>
#include <memory>
#include <string>

#include "engine/node/Behaviour.h"
#include "engine/resource/Sprite.h"

namespace hd {

class Image;

class EmoticonPresenter : public Behaviour {
public:
    static constexpr const char* stopKey = "-";
    static constexpr const char* talkKey = "<";
    static constexpr const char* thinkKey = "(";
    static constexpr const char* TalkBalloonPath = "Emoticon/tamsel-emote-t1-fukidashi1_1";
    static constexpr const char* ThinkBalloonPath = "Emoticon/tamsel-emote-t1-fukidashi2_1";
    // Seconds per frame while the balloon opens, and per frame of the emoticon's loop.
    static constexpr double OpenSeconds = 0.05;
    static constexpr double LoopSeconds = 0.1;
    // How many times the emoticon's loop plays before it holds still; below 0, for as
    // long as it shows.
    int Loops = -1;

    Image* Balloon = nullptr;
    Image* Icon = nullptr;

    // Emoticon code of the scripts ("!", "...", "|||") to the number of its pictures.
    static const std::map<std::string, int>& IconTable();
    // "Emoticon/tamsel-emote_t1_009": the opening frames (t1) or the loop (t2) of a number.
    static std::string IconPath(bool loop, int number);

    // Loads both balloons and hides the balloon; call once Balloon and Icon are wired.
    void Setup();
    // "-" hides; a code not in the table leaves the balloon as it stands (frozen on its last
    // frame); any other code opens the balloon, a thought for "(" and talk otherwise.
    void Parse(const std::string& balloon, const std::string& code);
    void Hide() { Parse("", stopKey); }
    bool Shown() const;
    bool Animating() const;

private:
    void stop();

    std::shared_ptr<const SpriteSheet> talkBalloon;
    std::shared_ptr<const SpriteSheet> thinkBalloon;
    RoutineRunner::Id animation = 0;
};

// The "emo" child of a hero figure: a balloon with its emoticon on top, filling parent's
// given rectangle. Wired and set up, hidden.
EmoticonPresenter& BuildEmoticon(Node& parent, const std::string& name = "emo");

}  // namespace hd
