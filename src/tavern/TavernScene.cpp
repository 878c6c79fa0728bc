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
#include "scenes/GameScenes.h"
#include "story/Language.h"
#include "story/TextManager.h"
#include "tavern/HallKeys.h"
#include "tavern/HallPresenter.h"
#include "tavern/TavernMenuPresenter.h"
#include "tavern/TavernPresenter.h"
#include "ui/AppbarPresenter.h"
#include "ui/DrawerPresenter.h"
#include "ui/Skin.h"

namespace hd {

namespace {

// A profile that cannot be read: its reason on screen, in place of the tavern.
std::unique_ptr<Node> brokenTavern(const std::string& reason) {
    auto root = std::make_unique<Node>(TavernSceneName);
    root->Stretch();
    root->AddComponent<Image>().Tint = skin::Paper;
    Node& box = root->Add("Message");
    box.Stretch({24, 24, 24, 24});
    Text& text = box.AddComponent<Text>("酒場を開けませんでした。\n\n" + reason, skin::BodySize);
    text.Tint = skin::Ink;
    text.Alignment = Align::middleCenter;
    return root;
}

// The bar across the top with the current hero's colour and icon, and the drawer its icon
// opens, headed by the hero.
void buildBar(Node& root, const TavernPresenter& tavern, const TextManager& text) {
    const int32_t hero = tavern.UserState.CurrentHero;
    const ThemeColor theme = tavern.Level.Hero.Theme.at(static_cast<size_t>(hero));
    const std::string icon = "Hero/Icon/" + std::to_string(hero);
    DrawerPresenter& drawer = DrawerPresenter::Create(*root.Find("Drawer"));
    drawer.HeroIcon->Picture = App::Current().Res().LoadSprite(icon);
    drawer.HeroName->Value = text.Hero(hero).Name;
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
    hallkeys::Attach(hall);
    buildBar(root, tavern, *services.Text);
    PressStartPresenter::Create(*root.Find("Title"), tavern, *services.Text);
    return std::move(scene.Root);
}

}  // namespace

std::unique_ptr<Node> BuildTavernScene(const GameServices& services) {
    try {
        return buildTavern(services);
    } catch (const StoreError& e) {
        return brokenTavern(e.what());
    } catch (const DataError& e) {
        return brokenTavern(e.what());
    }
}

}  // namespace hd
