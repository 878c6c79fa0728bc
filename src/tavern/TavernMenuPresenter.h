#pragma once
// The tavern's entries in the app bar's overflow menu: the credits list, the game maker's
// account page for reports, and the volume screen, each after the menu has closed.
#include <string>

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

    // The maker's account page: on a Chinese network for a Chinese device.
    static std::string ReportLink(bool zh);

    void OnCreditClick();
    void OnReportClick();
    void OnVolumeClick();
    void OnHistoryClick();

private:
    AppbarPresenter* bar = nullptr;
    Node* overlay = nullptr;
};

}  // namespace hd
