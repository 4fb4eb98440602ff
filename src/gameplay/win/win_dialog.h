// The panel that celebrates a solved puzzle, pays its reward, and leads on to whatever comes next.
#pragma once

#include "framework/wallet/promised_prize.h"
#include "gameplay/win/advance.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/particles.h"
#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

/// A piece of the gameplay scene, not a `Dialog`: the dialog stack takes no requests while it is open.
class WinDialog final : public GameComponent {
public:
    using GameComponent::GameComponent;

    static constexpr int RewardAdsMultiplier = 10;
    static constexpr int UnclaimedRewardMulitplier = 20;

    /// Starts the sequence for the active puzzle.
    void LoadWinDialog();
    void ClaimCoins();
    void ClaimCoinsx10();

    /// Raised with true when the panel opens and with false when it hides.
    Event<bool> winDialogOpen;
    /// Raised on a level up of the frontier, with the number of levels completed.
    Event<int> onLevelUpAF;

private:
    void onCreate() override;
    // The player has seen the win, so it counts however the sequence is cut short.
    void onPause(bool /*paused*/) override { GetNextWord(); }
    void onQuit() override { GetNextWord(); }
    void onDisable() override { GetNextWord(); }

    void resetPanel();
    Routine CheckUnlock();
    void showLight();
    void showProgress();
    Routine offerClaims();
    Routine openGift();
    /// Records the win, once.
    void GetNextWord();

    /// False when the reward has been claimed already.
    bool takeClaim();
    Routine claimMultiplied();
    /// In place of the word reward that the win owes.
    void payWordReward(int coins, float delay);
    void oweLevelReward();
    Routine hideAfterPayment();
    void showReward(int coins);
    [[nodiscard]] std::string multiplierLabel() const;

    void HidePanel();
    void leaveAfterLevelUp();

    Node& Anim_ = bind("Anim");
    Node& overlay_ = bind("winShade");
    Node& content_ = bind("winContent");
    Text& title_ = bind<Text>("title");
    Node& reward_ = bind("reward");
    Text& txtCoin_ = bind<Text>("txtCoin");
    Node& txtPoints_5_ = bind("txtPoints_5");
    Node& light_ = bind("light");
    Node& ProgressBar_ = bind("ProgressBar");
    Image& imgProgressBar_ = bind<Image>("imgProgressBar");
    Node& ClaimButtons_ = bind("ClaimButtons");
    Button& claimButton_ = bind<Button>("claimButton");
    Button& claimButtonx10_ = bind<Button>("claimButtonx10");
    Node& GiftPanel_ = bind("GiftPanel");
    Node& Giftimage_ = bind("Giftimage");
    Particles& particleGift_ = bind<Particles>("particleGift");
    Color highlightClaimColor_ = attribute<Color>("highlightClaimColor");
    Color unhighlightClaimColor_ = attribute<Color>("unhighlightClaimColor");

    PromisedPrize& owedReward_ = node().as<PromisedPrize>();
    Win win_;
    int Multiplier_ = 1;
    bool isRecordDue_ = false;
    bool isClaimed_ = false;
};

}  // namespace quorbly
