/*
 * Offers relics for sale, each with a price tag, and a button to leave. BuildShop makes the
 * screen; SlideIn turns three parallel lists into offers, where index i of each list describes the
 * same relic. Buying, leaving and the back key all end in close, so only the first of them is
 * reported.
 */
#include "run/pick/ShopPresenter.h"

#include <stdexcept>

#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "run/pick/PickTemplate.h"
#include "run/pick/RelicPresenter.h"
#include "story/MainTextMaster.h"
#include "ui/Skin.h"

namespace hd {

namespace {

// Tall enough for the left column: the badge ends 74 below the top and the price tag starts at 90,
// which leaves 16 between them.
constexpr float kItemButton = 124;
constexpr float kLeaveButton = 56;
constexpr Vec2 kTag{48, 26};

// The price tag under the relic's rarity badge, its figure in the child "price".
Text& addPriceTag(Node& item) {
    Node& tag = item.Add("Price");
    tag.SetAnchors({0, 0}, {0, 0});
    tag.Pivot = {0, 0};
    tag.AnchoredPosition = {10, 8};
    tag.SizeDelta = kTag;
    Image& plate = tag.AddComponent<Image>();
    plate.Load("UI/button");
    plate.Tint = skin::Ink;
    plate.CatchClicks = false;
    Text& price = skin::AddLabel(tag, "price", skin::ButtonSize, ShopPresenter::Affordable,
                                 Align::middleCenter);
    price.Wrap = false;
    price.GetNode().Stretch();
    return price;
}

}  // namespace

std::shared_ptr<ValueTween<float>> ShopPresenter::SlideIn(const std::vector<int32_t>& relics,
                                                          const std::vector<int32_t>& prices,
                                                          const std::vector<bool>& affordable,
                                                          Callback callback) {
    // Checked before slideIn, so that a mismatch throws while the panel and its earlier offers are
    // still untouched. Three empty lists pass and give a shop with only the leave button.
    if (prices.size() != relics.size() || affordable.size() != relics.size()) {
        throw std::invalid_argument("the shop got " + std::to_string(relics.size()) + " relics, " +
                                    std::to_string(prices.size()) + " prices and " +
                                    std::to_string(affordable.size()) + " affordable flags");
    }
    auto slide = slideIn();
    // Kept for OnBack, which has no offer lambda to carry the callback.
    shopCallback = callback;
    // The old labels were children of the buttons that slideIn has just destroyed, so their
    // pointers must go too.
    Prices.clear();
    Desc->Value = setup.Text.ShopDesc;
    for (size_t i = 0; i < relics.size(); ++i) {
        const int32_t id = relics[i];
        const bool canBuy = affordable[i];
        // A relic that is too dear keeps its button, but a tap on it does nothing and the shop
        // stays open.
        Button& button = addOffer([this, id, canBuy, callback] {
            if (canBuy)
                close([callback, id] { callback(id, false); }, "Sound/coin");
        });
        RelicPresenter::Create(button.GetNode()).Bind(id, setup.Items, setup.Level.RelicRare);
        Text& price = addPriceTag(button.GetNode());
        price.Value = std::to_string(prices[i]);
        price.Tint = canBuy ? Affordable : TooDear;
        Prices.push_back(&price);
    }

    // Added last, so its number key follows the relics: with three relics, leaving is key 4.
    Button& leave = addOffer([this, callback] { close([callback] { callback(0, true); }); });
    Node& node = leave.GetNode();
    node.Name = "Leave";
    // Replaces the relic height of 124 that the prefab gave this button.
    node.Get<LayoutElement>()->PreferredHeight = kLeaveButton;
    Text& label = skin::AddLabel(node, "Label", skin::ButtonSize, skin::Ink, Align::middleCenter);
    label.Wrap = false;
    label.GetNode().Stretch();
    label.Value = setup.Text.ShopCancel;
    return slide;
}

void ShopPresenter::OnBack() {
    // Empty until SlideIn has run; before that the back key does nothing here.
    if (shopCallback) {
        // The report takes its own copy, since the member is gone by the time close runs it.
        Callback callback = shopCallback;
        close([callback] { callback(0, true); });
    }
}

ShopPresenter& BuildShop(Node& parent, const StoryModalSetup& setup) {
    auto& shop = pick::AddScreen<ShopPresenter>(parent, "Shop", setup);
    Node& box = pick::AddPanel(shop.GetNode(), shop);
    shop.Desc = &pick::AddDesc(box);
    pick::AddOffers(box, shop, kItemButton);
    return shop;
}

}  // namespace hd
