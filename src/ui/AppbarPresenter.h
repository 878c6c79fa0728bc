#pragma once
// The bar across the top of the tavern and the run: the current hero's icon (it opens the
// side drawer), the game's title as a hashtag (it opens the hashtag's page), a row for the
// scene's own buttons and the overflow menu's button. It also owns the snackbar, a short
// message with one action that slides out below the bar and back after a few seconds.
// It knows no game: its owner hands it the hero's colour and icon, the title and the language.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/node/Component.h"

namespace hd {

class Button;
class Image;
class Node;
class OverflowMenuPresenter;
class Sequence;
class Text;

class AppbarPresenter : public Component {
public:
    // The bar's own row, below the top safe-area inset that its background also covers.
    static constexpr float BarHeight = 48;
    static constexpr float ButtonWidth = 44;
    static constexpr double SlideSeconds = 0.2;
    static constexpr double SnackbarSlideSeconds = 1;
    static constexpr double SnackbarWaitSeconds = 4;

    // What the bar shows, from its owner.
    struct Look {
        Color Theme;           // the current hero's theme colour
        std::string HeroIcon;  // "Hero/Icon/{hero}"
        std::string Title;     // the game's title, without the "#"
        bool Zh = false;       // the device is set to Chinese
        // The top safe-area inset the bar's background covers; BasePresenter::SafeArea's
        // when not given.
        std::optional<float> TopInset;
    };

    // Builds the bar at the top of parent (normally the scene root), with the overflow
    // menu over the whole of parent; the owner adds the menu's entries.
    static AppbarPresenter& Create(Node& parent, const Look& look,
                                   const std::string& name = "Appbar");

    // The hashtag's page for the title: the search page with the whole shown text for
    // Chinese, else the hashtag page of the bare title.
    static std::string TitleLink(const std::string& title, bool zh);
    // "#title#" for Chinese, else "#title".
    static std::string Hashtag(const std::string& title, bool zh);

    Node* Root = nullptr;  // the bar, moved up out of view by HideAppbar
    Image* Bg = nullptr;   // covers the bar and the safe-area inset above it
    Button* Icon = nullptr;
    Image* IconImage = nullptr;
    Button* Title = nullptr;
    Text* TitleLabel = nullptr;
    // The scene's own buttons (the run's log and skip), a row left of the menu button that
    // grows leftwards; AddAction puts thumb-sized ones there.
    Node* Actions = nullptr;
    Button* MenuButton = nullptr;
    OverflowMenuPresenter* OverflowMenu = nullptr;
    Node* Snackbar = nullptr;
    Text* SnackbarMessage = nullptr;
    Text* SnackbarAction = nullptr;
    // The icon's tap: the owner opens its drawer here (drawer.Open(true)).
    std::function<void()> IconCallback = [] {};

    // A new hero (a switch in the tavern): its colour on the bar and the snackbar's action,
    // its icon.
    void SetHero(Color theme, const std::string& heroIcon);
    // A text button of the bar's ink in Actions, right of those added before.
    Button& AddAction(const std::string& name, const std::string& label,
                      std::function<void()> onClick);

    void OnIconClick() { IconCallback(); }
    void OnTitleClick();
    void OnMenuClick();

    // Slides the snackbar out below the bar (1 s), leaves it 4 s and slides it back (1 s);
    // a snackbar still showing gives way to the new one.
    void ShowSnackbar(const std::string& message, const std::string& action,
                      std::function<void()> callback);
    // Slides the snackbar back and runs its action, once.
    void OnSnackbarActionClick();
    // Slides a showing snackbar back without its action (the player scrolled the hall).
    void CancelSnackbar();

    void ShowAppbar();
    // Also sends a showing snackbar back, without its action.
    void HideAppbar();
    // The bar's full height, the inset above its row included.
    float Height() const;

private:
    void slideSnackbarBack();
    void slideBar(float y);

    std::string title;
    bool zh = false;
    std::function<void()> snackbarCallback = [] {};
    std::shared_ptr<Sequence> animate;
};

}  // namespace hd
