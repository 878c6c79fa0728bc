#pragma once
// What the tavern's side drawer holds: the current hero's level, then a shortcut to every
// other owned hero (the hero walks over and talks) and to the three staff services. The
// labels are written once, when the tavern opens.
#include <functional>
#include <string>
#include <vector>

#include "engine/node/Component.h"

namespace hd {

class DrawerPresenter;
class HallPresenter;
class TavernDrawerItem;
class TavernPresenter;
class Text;
class TextManager;

class TavernDrawerPresenter : public Component {
public:
    // What the staff entries open: the services of the miko, the sister and the keeper.
    struct StaffServices {
        std::function<void()> Miko = [] {};
        std::function<void()> Sister = [] {};
        std::function<void()> Lib = [] {};
    };

    // Fills drawer's Params for the profile of tavern.
    static TavernDrawerPresenter& Create(DrawerPresenter& drawer, HallPresenter& hall,
                                         const TavernPresenter& tavern, const TextManager& text,
                                         StaffServices staff);

    Text* HeroRank = nullptr;
    HallPresenter* Hall = nullptr;
    StaffServices Staff;
    // The entries in the drawer's order: the heroes, then the miko, sister and keeper.
    std::vector<TavernDrawerItem*> Items;

private:
    TavernDrawerItem& addItem(const std::string& name, const std::string& title,
                              std::function<void()> then);

    DrawerPresenter* drawer = nullptr;
};

}  // namespace hd
