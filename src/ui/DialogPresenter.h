#pragma once
// The confirmation dialog: a title, a message and one or two answer buttons in a box that
// pops open. An answer shrinks the box away and then runs that answer's callback. The
// dialog neither destroys itself nor touches the back stack: its opener pushes
// OnLeftClick as the back action, and pops and destroys the dialog in both callbacks.
#include <functional>
#include <string>

#include "engine/node/Component.h"

namespace hd {

class Button;
class Image;
class Node;
class Text;

class DialogPresenter : public Component {
public:
    using Callback = std::function<void()>;
    static constexpr double ScaleSeconds = 0.1;

    // Builds the dialog's template, covering parent (a scene root or a screen), and
    // returns its presenter. Nothing shows until Show, though the dialog already blocks
    // clicks to what lies below.
    static DialogPresenter& Create(Node& parent, const std::string& name = "Dialog");

    Node* Frame = nullptr;
    Text* Title = nullptr;
    Text* Desc = nullptr;
    Button* LeftBtn = nullptr;
    Button* RightBtn = nullptr;
    Text* LeftBtnLabel = nullptr;
    Text* RightBtnLabel = nullptr;
    Image* Scrim = nullptr;

    // Opens the dialog with one answer; the left (cancel) answer stays hidden and does
    // nothing until Left gives it a label and a callback.
    void Show(const std::string& title, const std::string& desc, const std::string& button,
              Callback onclick);
    void Left(const std::string& button, Callback onclick);

    void OnLeftClick();
    void OnRightClick();
    // Between an answer and the end of the close: further answers are ignored.
    bool Closing() const { return closing; }

private:
    void close(const Callback& callback);
    void fadeScrim(float to);

    Callback leftCallback = [] {};
    Callback rightCallback = [] {};
    bool closing = false;
};

}  // namespace hd
