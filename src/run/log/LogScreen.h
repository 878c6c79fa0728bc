#pragma once
// What the run's two logs share: a full-screen paper page with a title, a close button
// and a scrolling column of rows, that fades in when built and fades out once when
// closed, then destroys itself. The back key closes it the same way as the button.
#include <string>

#include "ui/Screen.h"

namespace hd {

class BackState;
class Button;
class GroupOpacity;
class ScrollView;
class Text;

class LogScreen : public Screen {
public:
    static constexpr double FadeSeconds = 0.15;
    static constexpr float HeaderHeight = 56;

    Text* Title = nullptr;
    Button* Close = nullptr;
    ScrollView* Scroll = nullptr;
    // The column the rows go into; it grows with them, its top at the view's top.
    Node* Rows = nullptr;
    GroupOpacity* Group = nullptr;
    // The back-key stack the close action goes on.
    BackState* BackStack = nullptr;

    // Builds the page over the screen's node (for the builders), titled title.
    void BuildPage(const std::string& title);

protected:
    // Pushes the close on BackStack.
    void pushClose();
    // Fades out and destroys the screen; once, however often it is called.
    void closePage();
    void OnBack() override { closePage(); }
};

}  // namespace hd
