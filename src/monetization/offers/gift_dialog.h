// Hands over a gift of coins, spins or a timed offer. It is also the box that asks for an update of the app.
#pragma once

#include <string>

#include "framework/dialogs/dialog.h"
#include "framework/wallet/promised_prize.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

class GiftDialog final : public Dialog {
public:
    using Dialog::Dialog;

    enum class GiftType { Spin, Coins, IAP, Login, CommonGift, Daily_Puzzle, AppUpdate, AppUpdateRequest };

    /// What a dialog pays that is never loaded, or loaded with a tag that it does not know.
    static constexpr int defaultCoins = 50;

    /// `Lable` is a gift tag of `CommonConst`, and `Value` the coins, the spins or the catalogue index. A negative
    /// amount, or an index that names nothing, closes the dialog.
    void LoadOffer(std::string_view Lable, int Value, std::string_view titleText, std::string_view msg, GiftType type);
    /// The loaded coins or spins are won already: from now the dialog pays them should it go unclaimed, and a start
    /// after a kill does.
    void promiseGift();
    /// The same, for coins or spins that `PromisedPrize::owe` has stored as owed.
    void holdOwedGift();

private:
    void onCreate() override;
    void onDisable() override;

    [[nodiscard]] bool showGift();
    /// Nothing for an offer or an update.
    [[nodiscard]] Prize gift() const;
    void showPicture(const Sprite& sprite, float size, const std::string& caption, float fontSize);
    void askForUpdate();
    void allowClosing();
    void claim();
    void claimCoins();
    void claimSpins();
    void claimOffer();

    PromisedPrize& owed_ = node().as<PromisedPrize>();
    Text& txtTitle_ = bind<Text>("txtTitle");
    Text& OfferMessage_ = bind<Text>("OfferMessage");
    Image& giftImage_ = bind<Image>("giftImage");
    Sprite IAP_ = attribute<Sprite>("offerSprite");
    Sprite COINS_ = attribute<Sprite>("coinsSprite");
    Sprite SPIN_ = attribute<Sprite>("spinSprite");
    Sprite update_ = attribute<Sprite>("updateSprite");
    float pictureScale_ = attribute("pictureScale", 1.0F);

    std::string label_ = CommonConst::EXTRACOINS_TAG;
    int value_ = defaultCoins;
    bool asksForUpdate_ = false;
    bool isPressed_ = false;
};

}  // namespace quorbly
