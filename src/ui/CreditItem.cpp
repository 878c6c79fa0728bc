/*
 * Builds one credits row as a vertical stack of title, optional text and link button, and opens
 * the entry's address on a click. The button is made even for an entry without an address, but
 * then stays hidden.
 */
#include "ui/CreditItem.h"

#include "engine/platform/Platform.h"
#include "engine/widget/Button.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "ui/Skin.h"

namespace hd {

namespace {
Text& addLine(Node& item, const char* name, const std::string& words, float size, Color ink) {
    Text& text = skin::AddLabel(item, name, size, ink, Align::upperLeft);
    text.Value = words;
    text.GetNode().AddComponent<LayoutElement>().FlexibleWidth = 1;
    return text;
}
}  // namespace

CreditItem& CreditItem::Create(Node& column, const CreditEntry& entry, const std::string& name,
                               Color ink) {
    Node& node = column.Add(name);
    auto& item = node.AddComponent<CreditItem>();
    item.LinkTo = entry.LinkTo;
    auto& rows = node.AddComponent<VerticalLayout>();
    rows.Spacing = 4;
    rows.ControlChildWidth = rows.ControlChildHeight = true;
    addLine(node, "Title", entry.Title, skin::ButtonSize, ink);
    if (!entry.Text.empty())
        addLine(node, "Text", entry.Text, 13, ink.WithAlpha(0.8f)).LineSpacing = 1.2f;

    Button& link = skin::AddButton(node, "Link", skin::ButtonKind::secondary);
    link.GetNode().Find("Label")->Get<Text>()->Value = "ページを開く";
    auto& size = link.GetNode().AddComponent<LayoutElement>();
    size.PreferredWidth = LinkWidth;
    size.PreferredHeight = skin::ButtonHeight;
    // The reference stays good because the item sits on the button's parent node, and the address
    // is read at click time.
    link.OnClick.Add([&item] { item.OnLinkClick(); });
    item.Link = &link.GetNode();
    // Visibility is settled once, here; code that changes LinkTo later must also switch this node.
    item.Link->SetActive(!item.LinkTo.empty());
    return item;
}

void CreditItem::OnLinkClick() {
    // The method is public, so it can be reached without the button.
    if (!LinkTo.empty())
        Platform::Current().Urls().Open(LinkTo);
}

}  // namespace hd
