// The medal and the coins for a completed category.
#pragma once

#include "framework/dialogs/dialog.h"
#include "framework/wallet/promised_prize.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/particles.h"

namespace quorbly {

class MedalsDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void onEnable() override { start(isClaimed_ ? leave() : LoadMedle()); }
    void onDisable() override;

    Routine LoadMedle();
    void showMedal();
    void setButtonsInteractable(bool interactable);
    void btnWatchAd();
    void btnDone();
    Routine leave();

    Image& medalImage_ = bind<Image>("MedalImage");
    Particles& particleSystem1_ = bind<Particles>("particleSystem1");
    Particles& particleSystem2_ = bind<Particles>("particleSystem2");
    Particles& particleSystem3_ = bind<Particles>("particleSystem3");
    /// Holds the coins that the win stored as owed, so that the dialog pays them however it goes.
    PromisedPrize& prize_ = node().as<PromisedPrize>();
    bool isClaimed_ = false;
};

}  // namespace quorbly
