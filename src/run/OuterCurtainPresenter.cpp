/*
 * Covers the screen in black between two views and plays the change as one sequence: fade out,
 * hold with a title or day count, fade in, with the music's volume following. Callers swap their
 * views in onFadeOutEnd, which runs while the screen is fully black. The returned sequence ends
 * with the fade in, so what a caller appends runs once the view is clear. Destroying the curtain
 * is left to the caller.
 */
#include "run/OuterCurtainPresenter.h"

#include "engine/audio/VolumeTween.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "story/MainTextMaster.h"
#include "ui/AccessLook.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kScoreSize = 40;
constexpr float kAffixSize = 18;

// The fades shorten under reduced motion; the title and the day count still hold their
// second, which is for reading.
double fade(double seconds) {
    return AccessLook::Motion(seconds);
}
}  // namespace

OuterCurtainPresenter& OuterCurtainPresenter::Build(Node& parent, MusicPlayer& music,
                                                    const MainTextMaster& text) {
    Node& root = parent.Add("Curtain");
    root.Stretch();
    auto& self = root.AddComponent<OuterCurtainPresenter>();
    self.music = &music;
    self.text = &text;
    // It catches every tap while it is up: nothing under a black screen can be picked.
    self.Bg = &root.AddComponent<Image>(Color::Black());

    Node& title = root.Add("Title");
    title.Stretch({24, 24, 24, 24});
    self.Title = &title.AddComponent<Text>("", skin::TitleSize + 2, skin::Paper);
    self.Title->Alignment = Align::middleCenter;

    Node& score = root.Add("ScoreLayout");
    // The three parts take 96, 80 and 96, and two gaps of 6 bring the row to 284, within this 300.
    score.Place({0.5f, 0.5f}, {0, 0}, {300, 64});
    auto& row = score.AddComponent<HorizontalLayout>();
    row.Spacing = 6;
    row.ChildAlignment = Align::lowerCenter;
    auto part = [&](const char* name, float size, float width, Align align) {
        Node& n = score.Add(name);
        n.SetSize({width, 56});
        Text& t = n.AddComponent<Text>("", size, skin::Paper);
        t.Alignment = align;
        t.Wrap = false;
        return &t;
    };
    // The affixes hug the number, whatever their length.
    self.ScorePrefix = part("ScorePrefix", kAffixSize, 96, Align::lowerRight);
    self.Score = part("Score", kScoreSize, 80, Align::lowerCenter);
    self.ScoreSuffix = part("ScoreSuffix", kAffixSize, 96, Align::lowerLeft);
    self.ScoreLayout = &score;
    score.SetActive(false);
    return self;
}

// Build leaves the background opaque, so it is made transparent at once, before the sequence runs;
// otherwise the screen would jump to black. The music fades alongside the picture. In immediate
// mode nothing is added and the black stays.
void OuterCurtainPresenter::fadeOut(Sequence& seq, bool immediate) {
    if (immediate)
        return;  // the template's black shows from the first frame
    Bg->Tint = Color{0, 0, 0, 0};
    seq.Append(FadeTo(*Bg, 1, fade(FadeOutSeconds)));
    seq.Join(FadeVolume(tweens(), *music, 0, fade(MusicFadeSeconds)));
}

// With unshortened fades this lasts 2.5 seconds (0.5 out, 1 held, 1 in), or 2 in immediate mode,
// which has no fade out. Both callbacks are called without a test, so neither may be empty.
std::shared_ptr<Sequence> OuterCurtainPresenter::ShowScore(int32_t turn, bool immediate,
                                                           Callback onFadeOutEnd,
                                                           Callback onFadeInStart) {
    Title->Value.clear();
    ScorePrefix->Value = text->ScorePrefix;
    ScoreSuffix->Value = text->ScoreSuffix;
    auto seq = tweens().NewSequence();
    auto showCount = [this, turn] {
        ScoreLayout->SetActive(true);
        Score->Value = std::to_string(101 - turn);
    };
    if (immediate) {
        // Already black: the count and what follows show on the very first frame.
        showCount();
        onFadeOutEnd();
    } else {
        ScoreLayout->SetActive(false);
        fadeOut(*seq, immediate);
        seq->AppendCallback(showCount);
        // Follows the count, so the number is already up when the caller swaps the views beneath.
        seq->AppendCallback(std::move(onFadeOutEnd));
    }
    seq->AppendInterval(HoldSeconds);
    // The count goes just before the black starts to clear, and the caller can still place its
    // view here while it is covered.
    seq->AppendCallback([this, onFadeInStart = std::move(onFadeInStart)] {
        ScoreLayout->SetActive(false);
        onFadeInStart();
    });
    seq->Append(FadeTo(*Bg, 0, fade(ScoreFadeInSeconds)));
    seq->Join(FadeVolume(tweens(), *music, 1, fade(MusicFadeSeconds)));
    return seq;
}

// Like ShowScore, but with a single callback and a shorter fade in: 0.5 out, 1 held and 0.5 in
// make 2 seconds.
std::shared_ptr<Sequence> OuterCurtainPresenter::ShowTitle(const std::string& title, bool immediate,
                                                           Callback onFadeOutEnd) {
    auto seq = tweens().NewSequence();
    // Title and callback are captured by value because this may run long after ShowTitle has
    // returned.
    auto showTitle = [this, title, onFadeOutEnd = std::move(onFadeOutEnd)] {
        Title->Value = title;
        onFadeOutEnd();
    };
    if (immediate) {
        showTitle();
    } else {
        Title->Value.clear();
        fadeOut(*seq, immediate);
        seq->AppendCallback(std::move(showTitle));
    }
    seq->AppendInterval(HoldSeconds);
    seq->AppendCallback([this] { Title->Value.clear(); });
    seq->Append(FadeTo(*Bg, 0, fade(TitleFadeInSeconds)));
    seq->Join(FadeVolume(tweens(), *music, 1, fade(MusicFadeSeconds)));
    return seq;
}

}  // namespace hd
