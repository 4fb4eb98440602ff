// The lucky wheel itself: it spins onto a drawn segment, pays its prize, and locks when no spin is left.
#pragma once

#include <vector>

#include "features/lucky_wheel/clock_text.h"
#include "framework/dialogs/dialog.h"
#include "framework/wallet/promised_prize.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/particles.h"

namespace quorbly {

/// It stands on the wheel's dialog. A spin is charged, and its prize promised, at the tap, so that closing the dialog
/// or the app can neither dodge the one nor lose the other.
class SpinWheel final : public GameComponent {
public:
    using GameComponent::GameComponent;

    // While a spin is under way these wait, since the spin ends by bringing the wheel up to date.
    void LoadWheel();
    void CheckForLockSpin();
    void LockedWheel();

    void btnSpin();

    /// The wheel's tag.
    const std::string action = attribute<std::string>("action");

private:
    void onCreate() override;
    void onDisable() override;
    void addSegment(int segment);

    void Reset();
    void UnLockedWheel() { showLocked(false); }
    void showLocked(bool locked);
    void allowLeaving(bool allowed);

    Routine SpinTheWheel(float time, float maxAngle);
    void showPrize();
    bool offerDoubling();
    void countSpin();

    [[nodiscard]] int segments() const { return static_cast<int>(prize_.size()); }
    [[nodiscard]] Dialog& dialog() const { return node().as<Dialog>(); }

    std::vector<int> prize_ = attribute<std::vector<int>>("prize");
    std::vector<Color> color_ = attribute<std::vector<Color>>("colors");
    int turns_ = attribute("turns", 1);
    float speed_ = attribute("secondsPerTurn", 1.F);

    Node& SpinBoard_ = bind("SpinBoard");
    Node& face_ = bind("face");
    Button& SpinButton_ = bind<Button>("SpinButton");
    Node& btnBackToGame_ = bind("btnBackToGame");
    Node& AvailableSpin_ = bind("AvailableSpin");
    Node& NotAvailableSpin_ = bind("NotAvailableSpin");
    Text& tempText_ = bind<Text>("tempText");
    Image& badge_ = bind<Image>("badge");
    Text& txtAchivedCoin_ = bind<Text>("txtAchivedCoin");
    Particles& partical_ = bind<Particles>("partical");
    Particles& particleSystem_ = bind<Particles>("particleSystem");
    ClockText& clock_ = bind<ClockText>("text2D");
    PromisedPrize& winnings_ = node().as<PromisedPrize>();

    int itemNumber_ = 0;
    bool freeTurn_ = false;
    bool isSpinning_ = false;
};

}  // namespace quorbly
