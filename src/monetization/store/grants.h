// What each kind of product gives the player. Screens never credit a bought item themselves.
#pragma once

#include "monetization/store/catalogue.h"

namespace quorbly {

struct Context;

/// A restored all-themes unlock comes without its coins.
void grant(Context& ctx, const IAPItem& item, bool isRestore);
/// Gives back a product that the store says the player owns, where the game has lost it.
void grantOwnedProduct(Context& ctx, std::string_view productId);

namespace CUtils {

/// Also counts a purchase when none is counted yet.
void SetRemoveAds(Context& ctx, bool removed);

}  // namespace CUtils
}  // namespace quorbly
