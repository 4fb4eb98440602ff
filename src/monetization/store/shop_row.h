// One product in the coin shop's list.
#pragma once

#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class ShopRow final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Shows and sells the catalogue's entry at that index. Its prices are left to `showPrices`.
    void fill(int index, const CoinIAP& entry, Color background);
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
