/*
 * Builds one tappable row under a parent node: the row itself carries the layout, the background
 * and the button, while an icon and a title hang below it, left for the caller to fill.
 */
#include "tavern/TavernDrawerItem.h"

#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "ui/Skin.h"

namespace hd {

TavernDrawerItem& TavernDrawerItem::Create(Node& parent, const std::string& name) {
    Node& row = parent.Add(name);
    auto& item = row.AddComponent<TavernDrawerItem>();
    // The title decides the height, so a long one grows the row under large letters.
    skin::AddWordColumn(row, {8 + IconSize + 12, 8, 4, 4}, Height);
    row.AddComponent<Image>(skin::Quiet.WithAlpha(0.5f));
    // The button reads Callback at tap time, so it can be set after Create.
    row.AddComponent<Button>([&item] { item.OnClick(); });

    Node& icon = row.Add("Icon");
    // Placed by hand in the 8 + 40 + 12 = 60 kept free beside the title.
    icon.AddComponent<LayoutElement>().IgnoreLayout = true;
    icon.Place({0, 0.5f}, {8, 0}, {IconSize, IconSize});
    icon.Pivot = {0, 0.5f};
    item.Icon = &icon.AddComponent<Image>();
    item.Icon->PreserveAspect = true;
    item.Icon->CatchClicks = false;
    item.Title = &skin::AddLabel(row, "Title", skin::BodySize, skin::Ink, Align::middleLeft);
    return item;
}

}  // namespace hd
