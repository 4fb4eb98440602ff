/*
 * Fills the dialog from the preferences and turns a full target into delayed coin payments. A
 * claim reads the stored progress and target afresh, not the copies held by the bar. It refreshes
 * the dialog and then the extra-words button last, once the stored values have settled.
 */
#include "gameplay/extra_words/extra_word_dialog.h"

#include "framework/animation/tween_manager.h"
#include "framework/header/header_manager.h"
#include "gameplay/extra_words/extra_word.h"

namespace quorbly {

constexpr int kTargetStep = 10;
constexpr int kFlightsPerStep = 2;
constexpr float kFlightGap = 0.1F;
constexpr float kClaimPulseScale = 1.2F;

// The steps come from an integer division: target 25 gives 2 steps, so 4 flights. At 3 coins a
// word the total is 75, so three flights carry 18 and the last carries 18 + 3. A target below 10
// still gets one flight, which keeps the division and `back()` valid.
std::vector<int> extraWordFlights(int target, int coinsPerWord) {
    const int claimQuantity = std::max(1, target / kTargetStep * kFlightsPerStep);
    const int total = coinsPerWord * std::max(0, target);
    std::vector<int> flights(claimQuantity, total / claimQuantity);
    flights.back() += total % claimQuantity;
    return flights;
}

void ExtraProgress::UpdateUI() {
    if (target != 0) probar_.setFillAmount(static_cast<float>(current) / static_cast<float>(target));
}

void ExtraWordDialog::refresh() {
    const int current = extraProgress_.current = prefs.extraProgress();
    const int target = extraProgress_.target = prefs.extraTarget();
    extraProgress_.UpdateUI();
    progressText_.setText(fmt::format("{}/{}", current, target));
    reward_.setNumber(static_cast<long long>(consts.Extra_Word_Coin) * target);

    const bool isFull = current >= target;
    claimButton_.setActive(isFull);
    keepPlaying_.setActive(!isFull);
    if (isFull) {
        TweenManager::ButtonActiveEffect(claimButton_, kClaimPulseScale);
    } else {
        TweenManager::DisableTween(claimButton_);
    }
}

void ExtraWordDialog::Claim() {
    const int target = prefs.extraTarget();
    if (prefs.extraProgress() < target) return;
    // Subtracting the target, not resetting to 0, carries surplus words over: 13 of 10 leaves 3.
    prefs.extraProgress.add(-target);

    // Every flight is handed over now, so that the payout does not depend on this dialog staying open.
    float delay = 0;
    for (const int coins : extraWordFlights(target, consts.Extra_Word_Coin)) {
        payCoinsAfter(ctx, coins, delay);
        prefs.ExWordCoins.add(coins);
        delay += kFlightGap;
    }

    if (target == kTargetStep || prefs.totalExtraAdded() > kTargetStep) prefs.extraTarget.add(kTargetStep);
    refresh();
    if (auto* extraWord = find<ExtraWord>()) extraWord->OnClaimed();
}

}  // namespace quorbly
