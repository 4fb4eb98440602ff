// One product in the coin shop's list.
#pragma once

#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class ShopRow final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Shows the catalogue's entry. Its prices are left to `showPrices`, and its sale to the shop.
    void fill(const CoinIAP& entry, Color background);
    [[nodiscard]] Button& buyButton() { return btnBuy_; }
    void showPrices(const CoinIAP& entry);
    void hideNoAdsBadge() { InnerTag_.setActive(false); }
    void markPurchased();

private:
    void showTag(std::string_view tag);

    Image& ColorBG_ = bind<Image>("ColorBG");
    Node& InnerTag_ = bind("InnerTag");
    Text& txtOldPrice_ = bind<Text>("txtOldPrice");
    Text& txtNewPrice_ = bind<Text>("txtNewPrice");
    Button& btnBuy_ = bind<Button>("btnBuy");
};

}  // namespace quorbly
