/*
 * Builds the nodes of one strip slot and leaves the pictures of the icon and the badge for the
 * caller to set. Whether the slot is locked is not stored apart: it is read from the lock node's
 * active flag.
 */
#include "tavern/LotteryItem.h"

#include "engine/node/Node.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"

namespace hd {

namespace {
constexpr float kIcon = 48;
constexpr float kBadge = 16;
constexpr float kLock = 24;
}  // namespace

LotteryItem& LotteryItem::Create(Node& parent) {
    Node& root = parent.Add("Item" + std::to_string(parent.ChildCount()));
    auto& slot = root.AddComponent<LayoutElement>();
    slot.PreferredWidth = slot.MinWidth = Width;
    slot.FlexibleHeight = 1;
    auto& item = root.AddComponent<LotteryItem>();

    Node& icon = root.Add("Icon");
    // The icon is raised by 8 and spans -16 to 32 around the slot's centre; the badge spans -34 to
    // -18, 2 units below it.
    icon.Place({0.5f, 0.5f}, {0, kBadge / 2}, {kIcon, kIcon});
    item.Icon = &icon.AddComponent<Image>();
    item.Icon->CatchClicks = false;
    item.Icon->PreserveAspect = true;

    Node& rare = root.Add("Rare");
    rare.Place({0.5f, 0.5f}, {0, -kIcon / 2 - 2}, {kIcon, kBadge});
    item.Rare = &rare.AddComponent<Image>();
    item.Rare->CatchClicks = false;

    // Over the icon's lower right corner, so the greyed picture still reads.
    Node& lock = icon.Add("Lock");
    // As a child of the icon, the lock grows and shrinks with it.
    lock.Place({0.5f, 0.5f}, {kIcon / 2 - kLock / 2, -kIcon / 2 + kLock / 2}, {kLock, kLock});
    item.Lock = &lock.AddComponent<Image>();
    item.Lock->Load("UI/lock");
    item.Lock->CatchClicks = false;
    return item;
}

bool LotteryItem::Locked() const {
    return Lock->GetNode().ActiveSelf();
}

}  // namespace hd
