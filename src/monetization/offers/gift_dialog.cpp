/*
 * Shows one gift and pays it at most once by its claim button. LoadOffer stores the tag and the
 * amount, showGift draws them and refuses unusable ones, and claim picks the payment by the tag.
 * An opener that wants the gift kept if it goes unclaimed calls promiseGift or holdOwedGift after
 * LoadOffer, since both hand the loaded values to owed_. An update request uses the same box but
 * carries no prize.
 */
#include "monetization/offers/gift_dialog.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "framework/header/header_manager.h"
#include "framework/scenes/screen_fader.h"
#include "framework/wallet/spins.h"
#include "monetization/offers/iap_offer.h"
#include "monetization/store/purchaser.h"
#include "state/device/links.h"

namespace quorbly {

using namespace CommonConst;

namespace {

constexpr float kToastSeconds = 1.5F;

std::string_view messageFor(GiftDialog::GiftType type, std::string_view title, std::string_view message) {
    // The login title wins over the type, so a CommonGift with that title still gets the login
    // text.
    if (type == GiftDialog::GiftType::Login || title == RemoteVar::LoginGiftTitle) return RemoteVar::LoginGiftMsg;
    return type == GiftDialog::GiftType::Daily_Puzzle ? RemoteVar::PuzzleGiftMsg : message;
}

}  // namespace

void GiftDialog::onCreate() {
    onClick("btnClaim", &GiftDialog::claim);
    onClick("btnClose", &GiftDialog::Close);
}

void GiftDialog::onDisable() {
    // Leaving the dialog in this mode leads home, but no scene may be loaded while the engine is
    // shutting down.
    if (consts.IS_Daily_PuzzlePress && !engine().quitting()) CUtils::LoadScene(ctx, HOME_SCENE_NO, true);
}

void GiftDialog::LoadOffer(std::string_view Lable, int Value, std::string_view titleText, std::string_view msg,
                           GiftType type) {
    instance<Sound>().Play(consts.IS_Daily_PuzzlePress ? Sound::Others::WordUp : Sound::Others::DialogPopup, 1);
    bind<Text>("giftMsg").setText(messageFor(type, titleText, msg));
    txtTitle_.setText(Lable == IAP_TAG ? "Offer" : "Gift");
    if (type == GiftType::AppUpdate) prefs._UpdateCount.add(1);

    // Returns before the tag and amount are stored; asksForUpdate_ keeps the default 50 coins from
    // being promised or paid.
    if (type == GiftType::AppUpdateRequest) return askForUpdate();
    // A kind that this version does not know keeps the claim of the default coins.
    if (Lable != IAP_TAG && Lable != EXTRACOINS_TAG && Lable != SPIN_TAG) return;
    label_ = Lable;
    value_ = Value;
    if (!showGift()) Close();
}

bool GiftDialog::showGift() {
    constexpr float kPictureSize = 120;
    constexpr float kSpinSize = 100;
    constexpr float kAmountFontSize = 45;
    constexpr float kOfferFontSize = 33;
    if (label_ == IAP_TAG) {
        // The value is a catalogue index here, not an amount. An index without an entry returns
        // false, and LoadOffer then closes the dialog.
        const CoinIAP* entry = instance<Purchaser>().entry(value_);
        if (entry)
            showPicture(IAP_, kPictureSize, fmt::format("{} Coins \n{}", entry->Coin, entry->Offer), kOfferFontSize);
        return entry != nullptr;
    }
    if (label_ == SPIN_TAG) {
        showPicture(SPIN_, kSpinSize, fmt::format("{} Free Spins", value_), kAmountFontSize);
    } else {
        showPicture(COINS_, kPictureSize, fmt::format("{} Coins", value_), kAmountFontSize);
    }
    // A negative amount would take coins or spins away.
    return value_ >= 0;
}

Prize GiftDialog::gift() const {
    // A refused negative amount must not become a debt either, as the opener may still ask for the
    // promise after LoadOffer has closed the dialog.
    if (asksForUpdate_ || value_ < 0) return {};
    // A spin tag with 3 gives 3 spins and no coins; an offer tag falls through to an empty prize.
    if (label_ == SPIN_TAG) return {.spins = value_};
    return label_ == EXTRACOINS_TAG ? Prize{.coins = value_} : Prize{};
}

void GiftDialog::promiseGift() {
    // Before LoadOffer this would promise the default 50 coins.
    owed_.promise(gift());
}

void GiftDialog::holdOwedGift() {
    owed_.takeOver(gift());
}

void GiftDialog::showPicture(const Sprite& sprite, float size, const std::string& caption, float fontSize) {
    giftImage_.setSprite(sprite);
    giftImage_.setSize(Vec2{size * pictureScale_});
    OfferMessage_.setText(caption);
    OfferMessage_.setFontSize(fontSize);
}

void GiftDialog::askForUpdate() {
    asksForUpdate_ = true;
    giftImage_.setSprite(update_);
    txtTitle_.setText("Update");
    bind<Button>("btnClaim").label().setText("Update");
    allowClosing();
}

/// For a box that holds nothing to lose.
void GiftDialog::allowClosing() {
    OfferMessage_.setActive(false);
    bind("btnClose").setActive(true);
    setClosable(true);
}

void GiftDialog::claim() {
    // A second press before the dialog has gone would pay the gift again.
    if (std::exchange(isPressed_, true)) return;
    if (asksForUpdate_) {
        CUtils::OpenStore(ctx);
    } else if (label_ == IAP_TAG) {
        claimOffer();
    } else if (label_ == SPIN_TAG) {
        claimSpins();
    } else {
        claimCoins();
    }
    Close();
}

void GiftDialog::claimCoins() {
    showToast(ctx, fmt::format("Added Extra Coins - {}", value_), kToastSeconds);
    // The promise is given up before the payment; if it still stood when the dialog goes, the same
    // coins would be paid twice.
    owed_.release();
    payCoins(ctx, value_);
}

void GiftDialog::claimSpins() {
    showToast(ctx, fmt::format("Added Free Spin - {}", value_), kToastSeconds);
    owed_.release();
    CUtils::AddMoreSpin(ctx, value_);
}

void GiftDialog::claimOffer() {
    // Stored before the look-up, so the chosen index and the gift mark are kept even where there
    // is no IAPOffer to start the countdown.
    prefs.RandomOffer.set(value_);
    prefs.IsDailyBonusOfferActive.set(true);
    auto* offer = find<IAPOffer>();
    if (!offer) return;
    offer->StartDailyOffer(value_);
    showDialog(ctx, DialogType::Offer, DialogShow::REPLACE_CURRENT);
    instance<Purchaser>().InitializePurchasing();
}

}  // namespace quorbly
