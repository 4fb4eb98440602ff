/*
 * Turns catalogue entries into store products and purchase items, and sorts product ids into kinds
 * of offer by their tier number.
 */
#include "monetization/store/catalogue.h"

#include "state/constants/const.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

ProductType typeOf(const CoinIAP& entry) {
    // The no-ads and themes products are owned for good; everything else can be bought repeatedly.
    const bool ownedForGood = entry.C_ID == kNoAdsProduct || entry.C_ID == Const::ThemesIAP;
    return ownedForGood ? ProductType::NonConsumable : ProductType::Consumable;
}

}  // namespace

IAPItem::IAPItem(const CoinIAP& entry)
    : productID(entry.C_ID),
      oldProductID(entry.C_ID_Old),
      value(entry.Coin),
      currency(fmt::to_string(entry.New_Price)),
      noAds(toLower(entry.Tag).find("noads") != std::string::npos),
      productType(typeOf(entry)) {}

std::vector<Product> productsOf(std::span<const CoinIAP> catalogue) {
    std::vector<Product> products;
    for (const CoinIAP& entry : catalogue) {
        const auto add = [&](const std::string& id, float price) {
            products.push_back({id, typeOf(entry), entry.Name, pictureOf(entry), price});
        };
        add(entry.C_ID, entry.New_Price);
        // The old id becomes a product of its own, with the same type, name and picture but the
        // old price.
        if (!entry.C_ID_Old.empty()) add(entry.C_ID_Old, entry.Old_Price);
    }
    return products;
}

std::string pictureOf(const CoinIAP& entry) {
    return "Store/" + entry.ImageName;
}

OfferKind offerKindOf(std::string_view productId, bool fromMultiplayer) {
    constexpr std::string_view kTierPrefix = "quorbly.tier";
    constexpr int kFirstOfferTier = 6;
    constexpr int kSharedTier = 12;
    constexpr int kMultiplayerTier = 13;
    if (!productId.starts_with(kTierPrefix)) return OfferKind::None;
    // A suffix that is not a number gives 0, which is below the first offer tier and so ends as
    // `None`.
    const int tier = parseInt(productId.substr(kTierPrefix.size())).value_or(0);
    // Tier 13 is always multiplayer. Tier 12 is multiplayer when bought from there and timed
    // otherwise, tiers 6 to 11 are timed, and tier 5 is no offer.
    if (tier == kMultiplayerTier || (tier == kSharedTier && fromMultiplayer)) return OfferKind::Multiplayer;
    return tier >= kFirstOfferTier && tier <= kSharedTier ? OfferKind::Timed : OfferKind::None;
}

}  // namespace quorbly
