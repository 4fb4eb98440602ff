/*
 * Presents a catalogue entry as one row of the shop. Filling sets the picture, colour, tags and
 * texts, and the prices follow in a separate call that asks the Purchaser. The row does not keep
 * the entry, so the shop passes it in each time.
 */
#include "monetization/store/shop_row.h"

#include "framework/animation/tween_manager.h"
#include "monetization/store/purchaser.h"
#include "state/prefs/flags.h"
#include "state/text/strings.h"

namespace quorbly {

constexpr std::string_view kNoAds = "NoAds";
constexpr float kTagPulse = 1.2F;

void ShopRow::fill(const CoinIAP& entry, Color background) {
    const bool sellsNoAds = entry.ImageName == kNoAds;
    ColorBG_.setColor(sellsNoAds ? kWhite : background);
    bind("Line").setActive(!sellsNoAds);
    // When no sprite is found, the image keeps what it had.
    if (Sprite picture = engine().resources().sprite(pictureOf(entry))) {
        bind<Image>("CoinImage").setSprite(std::move(picture));
    }
    // Several tags can apply at once: "BestValue,NoAds" shows the corner and, while the ads are
    // not removed, the inner badge.
    for (const std::string& tag : split(entry.Tag, ",")) showTag(tag);
    bind<Text>("txtCoin").setText(entry.Name);
    bind<Text>("txtOffer").setText(entry.Offer);
}

void ShopRow::showTag(std::string_view tag) {
    if (tag == "BestValue" || tag == "MostPopular") {
        // The tag's text is also the name of the node, so both must be spelled alike.
        Node& corner = bind(tag);
        corner.setActive(true);
        TweenManager::ButtonActiveEffect(corner, kTagPulse);
    } else {
        InnerTag_.setActive(tag == kNoAds && !CUtils::IsAdsRemoved(ctx));
    }
}

void ShopRow::showPrices(const CoinIAP& entry) {
    txtOldPrice_.setText(instance<Purchaser>().oldPrice(entry));
    txtNewPrice_.setText(instance<Purchaser>().newPrice(entry));
}

void ShopRow::markPurchased() {
    btnBuy_.setInteractable(false);
    btnBuy_.setVisible(false);
    txtNewPrice_.setColor(kBlack);
    txtNewPrice_.setText("Purchased");
    txtOldPrice_.setActive(false);
}

}  // namespace quorbly
