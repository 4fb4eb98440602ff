/*
 * Builds both strips at the first show, and afterwards only switches them on and off.
 */
#include "platform/services/ads/banner_view.h"

#include "platform/engine/engine.h"

namespace quorbly {

void BannerView::show(BannerPos position) {
    if (!isLoaded()) return;
    if (!strips_) strips_ = engine().stage().keptRoot().instantiate("Platform/Banner");
    strips_->get("bannerTop").setActive(position == BannerPos::Top);
    // Every position but Top gets the bottom strip.
    strips_->get("bannerBottom").setActive(position != BannerPos::Top);
    strips_->setActive(true);
}

void BannerView::hide() {
    if (strips_) strips_->setActive(false);
}

}  // namespace quorbly
