/*
 * Types text into a box at the bottom of the screen and decides what a click means while it stands
 * there. Both PushText overloads end in the TypeWriter, and the one for story lines adds the log
 * entry and the speaker. A click goes through Step: first a text still typing, then one queued
 * action, and only then the story. BuildConsole makes the nodes and wires the pointers that the
 * methods use unchecked, so it has to run before them.
 */
#include "run/story/ConsolePresenter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/Text.h"
#include "story/TextManager.h"
#include "ui/BasePresenter.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kMargin = 8;
constexpr float kHeight = 150;
constexpr float kPad = 14;
constexpr float kIcon = 64;
constexpr float kTagHeight = 28;
constexpr float kBodySize = 15;

// The text beside the portrait, or over the whole box for narration.
void placeBody(Node& body, bool withIcon) {
    // With the portrait the text starts at 14 + 64 + 10 = 88, without it at 18. The anchors span
    // the box, so SizeDelta is what is taken off it: 88 + 14 = 102 of the width and 14 + 8 + 14 =
    // 36 of the height, which leaves 114 of 150.
    float left = withIcon ? kPad + kIcon + 10 : kPad + 4;
    body.SetAnchors({0, 0}, {1, 1});
    body.Pivot = {0, 1};
    body.AnchoredPosition = {left, -(kTagHeight / 2 + 8)};
    body.SizeDelta = {-(left + kPad), -(kTagHeight / 2 + 8 + kPad)};
}
}  // namespace

void ConsolePresenter::PushText(const std::string& text, Action completion) {
    Console->SetActive(true);
    showSpeaker(false);
    // A setting of 0 is no usable rate, so QuickSpeed stands in for it. In skip mode the faster of
    // the two wins: 20 becomes 100, while 150 stays 150.
    const double pace = LettersPerSecond > 0 ? LettersPerSecond : QuickSpeed;
    writer.Type(*Body, text, Quick ? std::max(QuickSpeed, pace) : pace, std::move(completion));
    // Skip mode comes first: with the setting at 0 the text still types, at 100 letters per
    // second.
    if (!Quick && LettersPerSecond <= 0)
        writer.Complete();
}

void ConsolePresenter::PushText(const Story::TextLine& line, Action completion) {
    // Logged first: an instant text runs its completion inside the push.
    Log.push_back(line);
    PushText(line.Text(), std::move(completion));
    // The speaker is set after the push because the push hides portrait and tag. A negative id is
    // narration and leaves them hidden.
    if (line.HeroID() >= 0) {
        Icon->Load("Hero/Icon/" + std::to_string(line.HeroID()));
        Head->Value = Texts ? Texts->Hero(line.HeroID()).Name : "";
        showSpeaker(true);
    }
}

void ConsolePresenter::Hide() {
    writer.Stop();
    Console->SetActive(false);
}

bool ConsolePresenter::StepPresentation() {
    if (writer.Typing()) {
        writer.Complete();
        return true;
    }
    if (!stepActions.empty()) {
        // Taken off the queue before it runs, so an action that adds another at the front doesn't
        // have its addition popped in its place.
        Action action = std::move(stepActions.front());
        stepActions.pop_front();
        action();
        return true;
    }
    return false;
}

const Story::Line* ConsolePresenter::Step() {
    if (StepPresentation() || !CurrentStory) {
        return nullptr;
    }
    return CurrentStory->Step();
}

void ConsolePresenter::showSpeaker(bool shown) {
    Icon->GetNode().SetActive(shown);
    // The label's parent is the tag's box, so the frame around the name goes with it.
    Head->GetNode().Parent()->SetActive(shown);
    placeBody(Body->GetNode(), shown);
}

float ConsoleTop() {
    // The same sum that places the box in BuildConsole, plus the half of the tag that sticks out:
    // 8 + 150 + 14 = 172 above the inset. Change both together.
    return static_cast<float>(BasePresenter::SafeArea().Bottom) + kMargin + kHeight +
           kTagHeight / 2;
}

ConsolePresenter& BuildConsole(Node& parent, const TextManager* texts) {
    Node& root = parent.Add("Console");
    root.Stretch();
    auto& console = root.AddComponent<ConsolePresenter>();
    console.Texts = texts;

    Image& box = skin::AddBox(root, "Box", "UI/panel");
    Node& frame = box.GetNode();
    frame.SetAnchors({0, 0}, {1, 0});
    frame.Pivot = {0.5f, 0};
    frame.AnchoredPosition = {0, static_cast<float>(BasePresenter::SafeArea().Bottom) + kMargin};
    frame.SizeDelta = {-2 * kMargin, kHeight};
    console.Console = &frame;
    // Enter goes on, as a tap on the screen does.
    frame.AddComponent<KeyHint>(KeyHint::Key::main);

    Node& icon = frame.Add("Icon");
    icon.Place({0, 1}, {kPad, -(kTagHeight / 2 + 10)}, {kIcon, kIcon});
    console.Icon = &icon.AddComponent<Image>();
    console.Icon->PreserveAspect = true;
    console.Icon->CatchClicks = false;

    // The name tag sits on the box's upper edge, half out of it.
    Image& tag = skin::AddBox(frame, "Tag", "UI/dialog");
    tag.GetNode().Place({0, 1}, {kPad, kTagHeight / 2}, {150, kTagHeight});
    tag.GetNode().Pivot = {0, 1};
    console.Head = &skin::AddLabel(tag.GetNode(), "Head", 15, skin::Accent, Align::middleCenter);
    console.Head->GetNode().Stretch({8, 8, 2, 2});
    console.Head->Wrap = false;

    console.Body = &skin::AddLabel(frame, "Body", kBodySize, skin::Ink, Align::upperLeft);
    console.Body->LineSpacing = 1.2f;
    placeBody(console.Body->GetNode(), true);

    if (!console.Console || !console.Icon || !console.Head || !console.Body) {
        throw std::logic_error("the console's template lacks a part");
    }
    frame.SetActive(false);
    return console;
}

}  // namespace hd
