/*
 * The builders hang components on nodes, set them from the shared palette and sizes, and return
 * the piece that the caller goes on to fill in; labels and buttons start with an empty text. Most
 * add a child under the given name, while AddWordColumn works on the row it is given. They keep no
 * state between calls, so the order of calls only decides the order of the children.
 */
#include "ui/Skin.h"

#include "engine/input/Focus.h"
#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"

namespace hd::skin {

// Unlike AddBox, this leaves CatchClicks at its default, because the scrim has to stop clicks.
Image& AddScrim(Node& parent, const std::string& name) {
    Node& node = parent.Add(name);
    node.Stretch();
    Image& image = node.AddComponent<Image>();
    image.Load("UI/scrim");
    image.Tint = Color::White().WithAlpha(ScrimAlpha);
    return image;
}

Image& AddBox(Node& parent, const std::string& name, const std::string& picture) {
    Node& node = parent.Add(name);
    Image& image = node.AddComponent<Image>();
    image.Load(picture);
    image.Tint = Paper;
    // Clicks on the box belong to whoever owns it (the popup's page turn).
    image.CatchClicks = false;
    return image;
}

Text& AddLabel(Node& parent, const std::string& name, float size, Color tint, Align align) {
    Node& node = parent.Add(name);
    Text& text = node.AddComponent<Text>("", size, tint);
    text.Alignment = align;
    return text;
}

void StyleFocus(Focus& focus) {
    focus.RingColor = Ink;
    focus.BadgeColor = Ink.WithAlpha(0.9f);
    focus.BadgeInk = Paper;
}

Button& AddButton(Node& parent, const std::string& name, ButtonKind kind) {
    Node& node = parent.Add(name);
    // A starting size for a button that no layout controls; a controlling layout sets its own.
    node.SizeDelta = {120, ButtonHeight};
    Image& image = node.AddComponent<Image>();
    image.Load("UI/button");
    // Fill and letter colour both follow from kind, here and at the label below, and have to
    // change as a pair.
    image.Tint = kind == ButtonKind::primary ? Accent : Quiet;
    Button& button = node.AddComponent<Button>();
    Node& label = node.Add("Label");
    label.Stretch({8, 8, 2, 2});
    Text& text =
        label.AddComponent<Text>("", ButtonSize, kind == ButtonKind::primary ? OnAccent : Ink);
    text.Alignment = Align::middleCenter;
    text.Wrap = false;
    return button;
}

Node& AddScrollColumn(Node& view, const std::string& name, Insets padding, float spacing) {
    view.ClipChildren = true;
    auto& scroll = view.AddComponent<ScrollView>();
    Node& content = view.Add(name);
    // Anchored along the view's top edge with the pivot at the top: the width follows the view,
    // and the height that ContentFit gives extends downwards, so the first row stays put as rows
    // are added.
    content.SetAnchors({0, 1}, {1, 1});
    content.Pivot = {0.5f, 1};
    content.SizeDelta = {0, 0};
    auto& column = content.AddComponent<VerticalLayout>();
    column.Padding = padding;
    column.Spacing = spacing;
    column.ControlChildWidth = column.ControlChildHeight = true;
    column.ForceExpandWidth = true;
    content.AddComponent<ContentFit>();
    scroll.Content = &content;
    return content;
}

VerticalLayout& AddWordColumn(Node& row, Insets padding, float minHeight) {
    auto& column = row.AddComponent<VerticalLayout>();
    column.Padding = padding;
    column.ChildAlignment = Align::middleLeft;
    column.ControlChildWidth = column.ControlChildHeight = true;
    column.ForceExpandWidth = true;
    // Only a minimum, so the column's own height wins once it is larger: with minHeight 44, words
    // and padding that need 60 give a row of 60.
    row.AddComponent<LayoutElement>().MinHeight = minHeight;
    return column;
}

}  // namespace hd::skin
