#pragma once
// The paged message box of the tavern's staff: an optional portrait, a title and pages of
// text typed at 20 letters a second. A click anywhere first finishes the typing, then
// turns the page, and after the last page closes the box, unless it waits for one of its
// two answer buttons. The callback hears the answer (false when merely closed) once the
// box has shrunk away, and the popup then destroys itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node/Component.h"
#include "engine/resource/Sprite.h"
#include "ui/TypeWriter.h"

namespace hd {

class Button;
class Image;
class Node;
class Text;

class PopupPresenter : public Component {
public:
    using Callback = std::function<void(bool)>;
    static constexpr double ScaleSeconds = 0.2;
    static constexpr double LettersPerSecond = 20;

    // Builds the popup's template over parent.
    static PopupPresenter& Create(Node& parent, const std::string& name = "Popup");

    Node* Frame = nullptr;
    Image* Icon = nullptr;
    Text* Title = nullptr;
    Text* Body = nullptr;
    Node* Buttons = nullptr;
    Button* LeftBtn = nullptr;
    Button* RightBtn = nullptr;
    Text* Left = nullptr;
    Text* Right = nullptr;
    // The small mark that says a click goes on.
    Node* Next = nullptr;
    Image* Scrim = nullptr;
    // The answers' click sounds, played on the app's interface source (which outlives
    // the popup, so the sound is not cut when it goes).
    std::string RightSE = "Sound/popup_right";
    std::string LeftSE = "Sound/popup_left";

    // Call before the popup's first frame; an empty icon hides the portrait.
    void Setup(const Sprite& icon, const std::string& title, std::vector<std::string> pages,
               Callback callback);
    // The last page then waits for one of the two answers.
    void SetButton(const std::string& left, const std::string& right);

    void OnSwallowClick();
    void OnRightClick();
    void OnLeftClick();

    int Cursor() const { return cursor; }
    bool Typing() const { return writer.Typing(); }
    bool Closing() const { return closing; }

    // The opening: the box grows while the first page starts typing.
    void Start() override;

private:
    void showPage();
    void typed();
    void closeWith(bool result);
    void layoutHeader(bool withIcon);

    std::string title;
    std::vector<std::string> text{""};
    Callback callback = [](bool) {};
    TypeWriter writer;
    int cursor = 0;
    bool waitButton = false;
    bool closing = false;
};

}  // namespace hd
