/*
 * Runs the waiting continuation, then opens the store, and ignores a confirmation once that has
 * run.
 */
#include "monetization/ads/promo_ad.h"

#include "state/context.h"
#include "state/device/links.h"

namespace quorbly {

void PromoAd::onConfirm() {
    if (!onContinue_) return;
    onClose();
    auto& ctx = engine().get<Context>();
    CUtils::OpenStore(ctx, ctx.consts.Tessaly_Bundle_ID);
}

}  // namespace quorbly
