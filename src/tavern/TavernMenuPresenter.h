#pragma once
// The tavern's entries in the app bar's overflow menu: the credits list and the volume
// screen, each opened over the tavern after the menu has closed.
#include "engine/node/Component.h"

namespace hd {

class AppbarPresenter;
class Node;
struct TavernTextMaster;

class TavernMenuPresenter : public Component {
public:
    // Adds the entries to bar's menu; the screens open in overlay.
    static TavernMenuPresenter& Create(AppbarPresenter& bar, Node& overlay,
                                       const TavernTextMaster& words);

    void OnCreditClick();
    void OnVolumeClick();
    void OnHistoryClick();

private:
    AppbarPresenter* bar = nullptr;
    Node* overlay = nullptr;
};

}  // namespace hd
