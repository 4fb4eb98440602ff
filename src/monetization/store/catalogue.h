// What an entry of the store's catalogue means: its product, its picture and how it counts as an offer.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/services/purchases/product.h"
#include "state/content/records.h"

namespace quorbly {

inline constexpr std::string_view kNoAdsProduct = "quorbly_no_ads";
inline constexpr std::string_view kSpinProduct = "quorbly_spin";

/// What a purchase of one entry grants.
struct IAPItem {
    explicit IAPItem(const CoinIAP& entry);

    std::string productID;
    std::string oldProductID;  ///< Registered only for its price, which screens show struck through.
    int value;                 ///< Coins, or the spins of the spin pack.
    std::string currency;      ///< The catalogue's price.
    bool noAds;
    ProductType productType;
};

/// Each entry's product and, where it has one, its old-price product.
std::vector<Product> productsOf(std::span<const CoinIAP> catalogue);
/// The path of the entry's sprite.
std::string pictureOf(const CoinIAP& entry);

enum class OfferKind { None, Timed, Multiplayer };

OfferKind offerKindOf(std::string_view productId, bool fromMultiplayer);

}  // namespace quorbly
