/*
 * Spends a loaded ad, announces the outcome and, if there was one, opens a sheet over the game.
 * The sheet reports back through callbacks, which raise the ad's own events. The rewarded sheet
 * adds a countdown that has to finish before closing earns anything.
 */
#include "platform/services/ads/full_screen_ads.h"

#include "platform/engine/flow/tweens.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"
#include "platform/services/sheets/sheet.h"

namespace quorbly {
namespace {

/// Both of its buttons close it.
class AdSheet : public Sheet {
public:
    AdSheet(const Placement& placement, Callback<> onClosed) : Sheet(placement), onClosed_(std::move(onClosed)) {}

protected:
    void onClose() override {
        dismiss();
        onClosed_();
    }

private:
    // Goes through the virtual onClose, so that the rewarded sheet's check runs for either button.
    void onConfirm() final { onClose(); }

    Callback<> onClosed_;
};

class RewardedSheet final : public AdSheet {
public:
    RewardedSheet(const Placement& placement, Callback<> onEarned, Callback<> onClosed)
        : AdSheet(placement, std::move(onClosed)), onEarned_(std::move(onEarned)) {}

private:
    void onCreate() override { start(countDown()); }

    void onClose() override {
        // countDown enables this button as its last step, and its state is the only record that
        // the ad ran out. The template has to start with it disabled.
        if (collect_.interactable()) onEarned_();
        AdSheet::onClose();
    }

    Routine countDown() {
        tween::fill(bind<Image>("adProgress"), 1, RewardedAd::kSeconds).ease(Ease::Linear);
        // Shows 5, 4, 3, 2 and 1 for a second each, while the bar fills alongside.
        for (int left = RewardedAd::kSeconds; left > 0; --left) {
            bind<Text>("adSecondsLeft").setNumber(left);
            co_await seconds(1);
        }
        bind("adRunning").setActive(false);
        bind("adFinished").setActive(true);
        collect_.setInteractable(true);
    }

    Callback<> onEarned_;
    Button& collect_ = bind<Button>("sheetConfirm");
};

}  // namespace

bool FullScreenAd::beginShowing() {
    // The ad is spent before either event is raised, so a handler that calls show again gets
    // failedToShow.
    const bool shows = take();
    (shows ? opening : failedToShow)();
    return shows;
}

void InterstitialAd::show() {
    if (beginShowing()) openSheet<AdSheet>(engine(), "Platform/Interstitial", Callback<>{*this, [this] { closed(); }});
}

void RewardedAd::show() {
    if (!beginShowing()) return;
    openSheet<RewardedSheet>(engine(), "Platform/Rewarded", Callback<>{*this, [this] { rewardEarned(); }},
                             Callback<>{*this, [this] { closed(); }});
}

}  // namespace quorbly
