#pragma once
// The curtain between the church view and a story: the screen fades to black while the
// music fades out, a title (before a story) or the day count (before the church, the
// score curtain) shows for a second, and the screen fades back in. Made for one change and
// destroyed at its end; each call returns its sequence for the caller to append to.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/node/Behaviour.h"

namespace hd {

class Image;
class MusicPlayer;
class Text;
struct MainTextMaster;

class OuterCurtainPresenter : public Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr double FadeOutSeconds = 0.5;
    static constexpr double HoldSeconds = 1;
    static constexpr double ScoreFadeInSeconds = 1;
    static constexpr double TitleFadeInSeconds = 0.5;
    static constexpr double MusicFadeSeconds = 0.5;

    // Builds a curtain over the whole of parent, opaque black as its template shows it in
    // immediate mode.
    static OuterCurtainPresenter& Build(Node& parent, MusicPlayer& music,
                                        const MainTextMaster& text);

    Image* Bg = nullptr;
    Text* Title = nullptr;
    Node* ScoreLayout = nullptr;
    Text* ScorePrefix = nullptr;
    Text* Score = nullptr;
    Text* ScoreSuffix = nullptr;

    // The day count of turn (101 − turn days left).
    std::shared_ptr<Sequence> ShowScore(int32_t turn, bool immediate, Callback onFadeOutEnd,
                                        Callback onFadeInStart);
    std::shared_ptr<Sequence> ShowTitle(const std::string& title, bool immediate,
                                        Callback onFadeOutEnd);

private:
    void fadeOut(Sequence& seq, bool immediate);

    MusicPlayer* music = nullptr;
    const MainTextMaster* text = nullptr;
};

}  // namespace hd
