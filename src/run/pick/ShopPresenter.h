#pragma once
// The shop: the relics for sale with their prices slide in from the right; the player
// buys one that the money covers, or leaves, and the answer reaches the opener once the
// panel has gone. Prices and what the money covers come with the offers, decided once
// when the shop opened.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "run/pick/SlidePanel.h"

namespace hd {

class Text;

class ShopPresenter : public SlidePanel {
public:
    // relicID is 0 when cancel (the player left without buying).
    using Callback = std::function<void(int32_t relicID, bool cancel)>;
    using SlidePanel::SlidePanel;

    static constexpr Color Affordable = Color::White();
    static constexpr Color TooDear = Color::Rgba8(0xFF, 0x5A, 0x4A);

    Text* Desc = nullptr;
    // The price tags, in offer order.
    std::vector<Text*> Prices;

    // Throws std::invalid_argument when the three lists differ in length.
    std::shared_ptr<ValueTween<float>> SlideIn(const std::vector<int32_t>& relics,
                                               const std::vector<int32_t>& prices,
                                               const std::vector<bool>& affordable,
                                               Callback callback);

protected:
    // The back key leaves the shop, as the leave button does.
    void OnBack() override;

private:
    Callback shopCallback;
};

ShopPresenter& BuildShop(Node& parent, const StoryModalSetup& setup);

}  // namespace hd
