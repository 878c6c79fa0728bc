/*
 * Builds a card as a small node tree: background image and button on the card's own node, then
 * icon, label and smoke as its children. Create fills in the widget pointers that the rest of the
 * class uses, so a CardPresenter added to a node directly has no button and must not be asked for
 * OnClick or SetInteractable.
 */
#include "run/church/CardPresenter.h"

#include "engine/node/Node.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/Skin.h"

namespace hd {

CardPresenter& CardPresenter::Create(Node& parent, const std::string& name) {
    Node& root = parent.Add(name);
    root.SizeDelta = Size;
    auto& card = root.AddComponent<CardPresenter>();
    card.Bg = &root.AddComponent<Image>();
    card.button = &root.AddComponent<Button>();

    Node& icon = root.Add("Icon");
    icon.Place({0.5f, 0.5f}, {0, 8}, {32, 32});
    card.Icon = &icon.AddComponent<Image>();
    // The icon and the smoke leave clicks alone, so a tap over them still reaches the button on
    // the card's node.
    card.Icon->CatchClicks = false;

    card.Label = &skin::AddLabel(root, "Label", 12, skin::Ink, Align::middleCenter);
    card.Label->Wrap = false;
    card.Label->GetNode().Place({0.5f, 0}, {0, 14}, {Size.x, 16});

    Node& smoke = root.Add("Smoke");
    smoke.Stretch();
    card.Smoke = &smoke.AddComponent<Image>(Color::White().WithAlpha(0.85f));
    card.Smoke->CatchClicks = false;
    smoke.SetActive(false);
    return card;
}

Signal<>& CardPresenter::OnClick() {
    return button->OnClick;
}

void CardPresenter::SetInteractable(bool interactable) {
    button->Interactable = interactable;
}

}  // namespace hd
