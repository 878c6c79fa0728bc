// The tavern scene "Tavern": the hall, the title controls, the bar with its drawer, and the
// layer where the tavern's screens and messages open, over the controller object with the
// profile holder.
#include <exception>
#include <string>

#include "context/StoreError.h"
#include "engine/app/App.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "model/DataError.h"
#include "model/Level.h"
#include "run/title/PressStartPresenter.h"
#include "scenes/DamagedSavePresenter.h"
#include "scenes/GameScenes.h"
#include "story/Language.h"
#include "story/TextManager.h"
#include "tavern/HallKeys.h"
#include "tavern/HallPresenter.h"
#include "tavern/HeroDetailPresenter.h"
#include "tavern/StaffPresenter.h"
#include "tavern/TavernDrawerPresenter.h"
#include "tavern/TavernMenuPresenter.h"
#include "tavern/TavernPresenter.h"
#include "ui/AppbarPresenter.h"
#include "ui/DrawerPresenter.h"
#include "ui/Skin.h"

namespace hd {

namespace {

const std::string brokenHeadline = "酒場を開けませんでした。";

// The bar across the top with the current hero's colour and icon, and the drawer its icon
// opens, headed by the hero, with the shortcuts to the other heroes and the staff.
void buildBar(Node& root, const TavernPresenter& tavern, const TextManager& text,
              HallPresenter& hall, StaffPresenter& staffs) {
    const int32_t hero = tavern.UserState.CurrentHero;
    const ThemeColor theme = tavern.Level.Hero.Theme.at(static_cast<size_t>(hero));
    const std::string icon = "Hero/Icon/" + std::to_string(hero);
    DrawerPresenter& drawer = DrawerPresenter::Create(*root.Find("Drawer"));
    drawer.HeroIcon->Picture = App::Current().Res().LoadSprite(icon);
    drawer.HeroName->Value = text.Hero(hero).Name;
    TavernDrawerPresenter::StaffServices staff{[&staffs] { staffs.OnMikoClick(); },
                                               [&staffs] { staffs.OnSisterClick(); },
                                               [&staffs] { staffs.OnLibClick(); }};
    TavernDrawerPresenter::Create(drawer, hall, tavern, text, std::move(staff));
    AppbarPresenter::Look look{
        Color::Rgba8(theme.R, theme.G, theme.B), icon, text.Tavern().AppTitle, Util::isZh(), {}};
    AppbarPresenter& bar = AppbarPresenter::Create(*root.Find("Bar"), look);
    bar.IconCallback = [&drawer] {
        if (!drawer.IsOpen())
            drawer.Open(true);
    };
    TavernMenuPresenter::Create(bar, *root.Find("Overlay"), text.Tavern());
}

std::unique_ptr<Node> buildTavern(const GameServices& services) {
    SceneRoot scene = MakeSceneRoot(TavernSceneName, services);
    Node& root = *scene.Root;
    // Past the hall's walls the room's own darkness, not a void.
    root.AddComponent<Image>().Tint = Color::Rgba8(0x2b, 0x1e, 0x16);
    // Bottom to top: the hall, the title controls, the bar, the drawer, the screens and
    // messages opened over everything.
    for (const char* name : {"Hall", "Title", "Bar", "Drawer", "Overlay"})
        root.Add(name).Stretch();
    scene.Controller->SetSiblingIndex(static_cast<int>(root.ChildCount()) - 1);
    TavernPresenter& tavern = scene.Controller->AddComponent<TavernPresenter>(*services.Rules);
    // The seating draws from a copy of the game's source: a seeded game seats everyone
    // the same way and still deals the same runs.
    HallPresenter& hall = HallPresenter::Build(
        *root.Find("Hall"), tavern, *services.Text, HallLayout::Load(App::Current().Res().Reader()),
        services.Rng ? Random(*services.Rng).Next() : Random::FreshSeed());
    StaffPresenter& staff = StaffPresenter::Build(hall, tavern, *services.Text);
    Node& overlay = *root.Find("Overlay");
    hall.OpenHeroDetail = [&overlay, &tavern, &hall, text = services.Text](int heroID) {
        HeroDetailPresenter::Open(overlay, tavern, *text, heroID,
                                  [&hall] { hall.FinishTalking(); });
    };
    hallkeys::Attach(hall);
    buildBar(root, tavern, *services.Text, hall, staff);
    PressStartPresenter::Create(*root.Find("Title"), tavern, *services.Text);
    return std::move(scene.Root);
}

}  // namespace

std::unique_ptr<Node> BuildTavernScene(const GameServices& services) {
    try {
        return buildTavern(services);
    } catch (const StoreError& e) {
        // A profile that cannot be read: its reason on screen, in place of the tavern, and
        // for a damaged file the way past it.
        return BuildBrokenScene(TavernSceneName, brokenHeadline, e);
    } catch (const DataError& e) {
        return BuildBrokenScene(TavernSceneName, brokenHeadline, e);
    }
}

}  // namespace hd
