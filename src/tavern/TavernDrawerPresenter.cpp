/*
 * Fills the drawer's panel once from the profile: the current hero's rank, an entry for each other
 * owned hero, then the three staff entries. Each entry is made by addItem, which wraps its action
 * so that the drawer closes before the action runs. The actions hold the component by reference
 * and reach Hall and Staff through it at tap time. The drawer pointer must be set before the first
 * entry, because addItem finds the panel through it.
 */
#include "tavern/TavernDrawerPresenter.h"

#include <string>

#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "model/RankRate.h"
#include "run/result/ResultHeroPresenter.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "tavern/DollPresenter.h"
#include "tavern/HallPresenter.h"
#include "tavern/TavernDrawerItem.h"
#include "tavern/TavernPresenter.h"
#include "ui/DrawerPresenter.h"
#include "ui/Skin.h"

namespace hd {

TavernDrawerPresenter& TavernDrawerPresenter::Create(DrawerPresenter& drawer, HallPresenter& hall,
                                                     const TavernPresenter& tavern,
                                                     const TextManager& text, StaffServices staff) {
    auto& self = drawer.GetNode().AddComponent<TavernDrawerPresenter>();
    self.drawer = &drawer;
    self.Hall = &hall;
    self.Staff = std::move(staff);
    const UserState& user = tavern.UserState;
    const Level& rules = tavern.Level;

    self.HeroRank = &skin::AddLabel(*drawer.Params, "HeroRank", skin::BodySize, skin::SoftInk,
                                    Align::middleLeft);
    self.HeroRank->GetNode().AddComponent<LayoutElement>().PreferredHeight = 28;
    // Null when the profile holds no entry for the current hero; the rank is then worked out from
    // 0 experience.
    const int32_t* exp = user.Hero.Get(user.CurrentHero);
    self.HeroRank->Value =
        "Lv." + ResultHeroPresenter::levelText(RankRate(exp ? *exp : 0, rules.Hero.ExpTable));

    for (const auto& owned : user.Hero) {
        const int32_t id = owned.first;
        if (id == user.CurrentHero)
            continue;
        // The id is captured by value because the loop's variable is gone by the time of a tap.
        TavernDrawerItem& item = self.addItem("Hero" + std::to_string(id), text.Hero(id).Name,
                                              [&self, id] { self.Hall->OnHeroClick(id, false); });
        item.Icon->LoadFrame(DollPresenter::SheetPath(id), 1);
    }
    const TavernTextMaster& words = text.Tavern();
    self.addItem("Miko", words.LotteryName, [&self] { self.Staff.Miko(); })
        .Icon->Load("Staff/miko_0");
    self.addItem("Sister", words.SisterName, [&self] { self.Staff.Sister(); })
        .Icon->Load("Staff/sister_0");
    self.addItem("Lib", Format(words.LibName, {std::to_string(rules.LibRate(user))}),
                 [&self] { self.Staff.Lib(); })
        .Icon->Load("Staff/lib_0");
    return self;
}

// Returns the new entry so that the caller can load its picture; the title and the action are
// already in place.
TavernDrawerItem& TavernDrawerPresenter::addItem(const std::string& name, const std::string& title,
                                                 std::function<void()> then) {
    TavernDrawerItem& item = TavernDrawerItem::Create(*drawer->Params, name);
    item.Title->Value = title;
    // A second tap while the panel slides out finds it closing and does nothing.
    item.Callback = [this, then = std::move(then)] {
        if (!drawer->IsOpen())
            return;
        drawer->OnScrimClick();
        then();
    };
    // Entries land here in the order of the calls, which is also their order in the panel.
    Items.push_back(&item);
    return item;
}

}  // namespace hd
