/*
 * Shows the player's heart, energy and money as icons with numbers in a right-aligned row.
 * BuildMiniLife lays out the row and keeps a pointer to the context, which must outlive it; Update
 * then copies the values on each frame.
 */
#include "run/MiniLifePresenter.h"

#include <string>

#include "context/GameContext.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "ui/Skin.h"

namespace hd {

void MiniLifePresenter::Update(double) {
    if (!Ctx)
        return;
    const Life& life = Ctx->Player().Life;
    Heart->Value = std::to_string(life.Heart);
    Energy->Value = std::to_string(life.Energy);
    Money->Value = std::to_string(life.Money);
}

MiniLifePresenter& BuildMiniLife(Node& parent, const GameContext& ctx) {
    auto& self = parent.AddComponent<MiniLifePresenter>();
    self.Ctx = &ctx;
    auto& row = parent.AddComponent<HorizontalLayout>();
    row.Spacing = 2;
    row.ChildAlignment = Align::middleRight;
    auto item = [&](const char* name, const std::string& icon, float width) -> Text* {
        Node& pic = parent.Add(std::string(name) + "Icon");
        pic.SetSize({20, 20});
        pic.AddComponent<Image>().Load(icon).CatchClicks = false;
        Node& n = parent.Add(name);
        n.SetSize({width, 24});
        Text& t = n.AddComponent<Text>("", 14, skin::Paper);
        t.Alignment = Align::middleLeft;
        t.Wrap = false;
        return &t;
    };
    // The pictures and numbers take 146 and the five gaps 10, so the row needs a parent at least
    // 156 wide.
    self.Heart = item("Heart", "UI/heart", 18);
    self.Energy = item("Energy", "Card/rest", 28);
    self.Money = item("Money", "Card/gold", 40);
    // Fills the numbers without waiting for a frame. It must follow the three items, as Update
    // writes through their pointers.
    self.Update(0);
    return self;
}

}  // namespace hd
