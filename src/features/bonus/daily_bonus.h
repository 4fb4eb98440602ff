// The daily bonus: the player opens one of three boxes, and then sees the countdown to the next.
#pragma once

#include <vector>

#include "framework/dialogs/dialog.h"
#include "framework/wallet/promised_prize.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/particles.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

// Keeps no record of the claim itself. Box and coins are in the preferences, so a newly created
// dialog shows the same claim.
class DailyBonus final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;
    void ClaimDailyReward(int index);
    void SetTime(const std::string& time);
    void CloseButton();

private:
    void onCreate() override;
    void SetEvent(int buttonIndex);
    void offerBoxes();
    Routine GiftAnimation(int index);
    void singleOut(Button& chosen);
    void AlreadyClaimed();
    void showPanel(const Node& shown);
    [[nodiscard]] Sprite openedBox(int index) const;

    Node& GiftContainer_ = bind("GiftContainer");
    // Filled from GiftContainer_, which must stay declared above it. A box's position here is the
    // index that gets stored and that selects its opened picture.
    std::vector<Button*> Gifts_ = GiftContainer_.all<Button>();
    Node& timerObj_ = bind("timerObj");
    Node& dayOver_ = bind("dayOver");
    Image& OpenGift_ = bind<Image>("OpenGift");
    Text& TimerText_ = bind<Text>("TimerText");
    Text& txtCoins_ = bind<Text>("txtCoins");
    Particles& claimBurst_ = bind<Particles>("claimBurst");
    Particles& glitter_ = bind<Particles>("glitter");
    // Carries the coins from the claim, where they are promised, to the opening of the box, where
    // they are paid.
    PromisedPrize& prize_ = node().as<PromisedPrize>();
};

}  // namespace quorbly
