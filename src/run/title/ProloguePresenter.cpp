/*
 * Plays the prologue script over a tinted picture with two figures, then loads the run scene.
 * Create() parses the script and builds the view under a black curtain; Start() lifts the curtain
 * and types the first text. After that each tap either completes currentAnimation or calls next(),
 * which takes one step of the story and starts whatever that line needs. Fades and music lines
 * lead on to the next line by themselves. When the script fails, the story is dropped, the reason
 * is shown and the next tap leaves.
 */
#include "run/title/ProloguePresenter.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/app/App.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "run/RunScene.h"
#include "story/TextManager.h"
#include "ui/Skin.h"

namespace hd {

namespace {
// The legend is told in old, faded colours; today's tavern in its own.
constexpr Color kFaded = Color::Rgba8(0xC9, 0xA8, 0x7C);
// The two travellers of the legend; after it, Hal steps in alone.
constexpr int kLegendLeft = 4;
constexpr int kLegendRight = 5;
constexpr int kToday = 0;

Image& addFigure(Node& parent, const char* name, float x, int hero) {
    Node& node = parent.Add(name);
    node.Place({0.5f, 0}, {x, 8}, {96, 96});
    node.Pivot = {0.5f, 0};
    Image& image = node.AddComponent<Image>();
    image.LoadFrame("Hero/" + std::to_string(hero), 1);
    image.Tint = kFaded;
    image.CatchClicks = false;
    return image;
}
}  // namespace

ProloguePresenter& ProloguePresenter::Create(Node& parent, const TextManager& text,
                                             MusicPlayer& music) {
    Node& root = parent.Add("View");
    root.Stretch();
    auto& self = root.AddComponent<ProloguePresenter>();
    self.music = &music;

    // Stands when the script names no background or can't be parsed.
    std::string background = "tavern";
    std::string problem;
    try {
        self.story.emplace(Story::FromText(text.StoryPrologue(), "", "", {}, "prologue"));
        if (self.story->Background())
            background = *self.story->Background();
    } catch (const std::exception& e) {
        // Only noted here: fail() writes to the curtain, the console and the message, which are
        // built further down.
        problem = e.what();
    }

    Node& stage = root.Add("Bg");
    stage.SetAnchors({0, 0.5f}, {1, 0.5f});
    stage.SizeDelta = {0, 240};
    stage.AnchoredPosition = {0, 96};
    self.Bg = &stage.AddComponent<Image>();
    self.Bg->Load("Bg/" + background);
    self.Bg->Tint = kFaded;
    self.Bg->CatchClicks = false;
    self.Left = &addFigure(stage, "Left", -72, kLegendLeft);
    self.Right = &addFigure(stage, "Right", 72, kLegendRight);

    Image& box = skin::AddBox(root, "Console", "UI/dialog");
    self.Console = &box.GetNode();
    self.Console->Place({0.5f, 0}, {0, 40}, {336, 176});
    self.Console->Pivot = {0.5f, 0};
    self.Message =
        &skin::AddLabel(*self.Console, "Message", skin::BodySize + 1, skin::Ink, Align::upperLeft);
    self.Message->GetNode().Stretch({20, 20, 18, 18});
    self.Message->LineSpacing = 1.3f;
    // Hidden until typeOut() has something to show.
    self.Console->SetActive(false);

    // Covers the whole view, so a tap anywhere counts, on the console too.
    Node& tap = root.Add("Tap");
    tap.Stretch();
    tap.AddComponent<Button>([&self] { self.OnClick(); }).KeyboardClick = true;

    Node& curtain = root.Add("Curtain");
    curtain.Stretch();
    self.Curtain = &curtain.AddComponent<Image>(Color::Black());
    // The curtain lies over the tap area even when transparent, so it must let clicks through.
    self.Curtain->CatchClicks = false;

    if (!problem.empty())
        self.fail(problem);
    return self;
}

void ProloguePresenter::Start() {
    // Create() has already shown the error; drawing the black curtain again would cover it.
    if (!story)
        return;
    Curtain->Tint = Color::Black();
    auto opening = tweens().NewSequence();
    opening->Append(FadeTo(*Curtain, 0, OpeningSeconds));
    opening->AppendCallback([this] { startStory(); });
    // Lets a tap cut the opening short; completing it also runs the callback that starts the
    // story.
    currentAnimation = opening;
}

void ProloguePresenter::startStory() {
    // The text where the story stands before any step. If it is empty, the screen waits for a tap
    // to take the first step.
    const std::string& first = story->Text().Text();
    if (!first.empty())
        typeOut(first);
}

void ProloguePresenter::OnClick() {
    if (leaving)
        return;
    // A tap during typing or a fade only finishes it. A typed text then waits for another tap,
    // while a fade's closing callback goes straight on to the next line.
    if (currentAnimation && currentAnimation->IsPlaying()) {
        currentAnimation->Complete();
        return;
    }
    if (!story) {
        leave();
        return;
    }
    next();
}

// Takes one step and plays its line. A step that ends the story leaves at once, without playing
// any line it returned.
void ProloguePresenter::next() {
    const Story::Line* line = nullptr;
    try {
        line = story->Step();
    } catch (const StoryError& e) {
        fail(e.what());
        return;
    }
    if (!line || story->IsDone()) {
        leave();
        return;
    }
    switch (line->Type()) {
        case Story::LineType::text:
            typeOut(line->As<Story::TextLine>()->Text());
            break;
        case Story::LineType::music: {
            const std::string& name = line->As<Story::MusicLine>()->Name();
            if (name == "off")
                music->Stop();
            else
                music->Play("Music/" + name);
            // Music gives the player nothing to wait for, so the following line is played within
            // the same tap.
            next();
            break;
        }
        case Story::LineType::fadeIn:
            fade(0, 1, false);
            break;
        // Every fade-out also makes the change from the legend to today, hidden by the black.
        case Story::LineType::fadeOut:
            fade(1, 0, true);
            break;
        default:
            break;  // nothing to show: the next tap goes on
    }
}

void ProloguePresenter::typeOut(const std::string& text) {
    Console->SetActive(true);
    typer.Type(*Message, text, Speed);
    // The typing becomes the current animation, so that the next tap shows the full text instead
    // of stepping on.
    currentAnimation = typer.Animator();
}

void ProloguePresenter::fade(float curtain, float volume, bool dawnOfToday) {
    Console->SetActive(false);
    MusicPlayer* player = music;
    auto sequence = tweens().NewSequence();
    sequence->Append(FadeTo(*Curtain, curtain, FadeSeconds));
    // Joined to the curtain's fade, so picture and sound change over the same time and the
    // callback below waits for both.
    sequence->Join(tweens().To<float>(
        &node(), [player] { return player->Volume(); }, [player](float v) { player->SetVolume(v); },
        volume, FadeSeconds));
    sequence->AppendCallback([this, dawnOfToday] {
        if (dawnOfToday) {
            // Behind the black: the legend's colours go, and Hal stands in the tavern.
            music->Stop();
            // White is the neutral tint: it shows the pictures in their own colours.
            Bg->Tint = Color::White();
            Left->Tint = Color::White();
            Left->LoadFrame("Hero/" + std::to_string(kToday), 1);
            Right->GetNode().SetActive(false);
        }
        next();
    });
    currentAnimation = sequence;
}

void ProloguePresenter::fail(const std::string& why) {
    // A broken script is no reason to keep the player out of the game.
    story.reset();
    // With neither story nor animation left, OnClick() falls through to leave().
    currentAnimation.reset();
    // The curtain is still opaque when Create() reports a failure, and would hide the message.
    Curtain->Tint = Color::Black().WithAlpha(0);
    Console->SetActive(true);
    Message->Value = why;
}

void ProloguePresenter::leave() {
    // Set before the scene is loaded, so that further taps can't step the story or load it twice.
    leaving = true;
    app().LoadScene(RunSceneName);
}

}  // namespace hd
