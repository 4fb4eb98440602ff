// The surprise that is offered every few puzzles: spins or coins for watching a video.
#pragma once

#include "framework/dialogs/dialog.h"
#include "framework/wallet/promised_prize.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

class SurpriseReward final : public Dialog {
public:
    using Dialog::Dialog;

    /// Whether enough puzzles were won since the last surprise, and a video is ready.
    [[nodiscard]] static bool CanShow(Context& ctx);

    void Show() override;
    void Close() override;
    void CloseByOverlay() override;

private:
    void onCreate() override;
    Routine DelayLoad();
    void WatchAd();
    void accept(Prize prize);
    Routine DispenseGifts(Prize prize);
    void ClosePanel();
    void report(std::string_view step);

    Node& particle_ = bind("particle");
    Node& noThanks_ = bind("noThanks");
    Node& giftContainer_ = bind("giftContainer");
    Node& rewardContainer_ = bind("rewardContainer");
    Text& rewardAmount_ = bind<Text>("rewardAmount");
    PromisedPrize& prize_ = node().as<PromisedPrize>();
    bool isAccepted_ = false;
};

namespace CUtils {
void ShowSurpriseReward(Context& ctx);
}  // namespace CUtils

}  // namespace quorbly
