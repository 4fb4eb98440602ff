// The timed offer's countdown button, and the watch for the low balance that starts an offer.
#pragma once

#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

/// Home and the gameplay scene each have one: `find<IAPOffer>()` is null elsewhere.
class IAPOffer final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// It shows only while an offer is active, and not in the first puzzles of a run.
    void SetIAPOfferGiftTimerUI(bool WantToShow);
    /// Starts a gift's offer of the catalogue's entry at that index.
    void StartDailyOffer(int index);

private:
    void onCreate() override;
    void onBalanceChanged();
    [[nodiscard]] bool mayStartOffer();
    void ClockComplete();
    void UpdateText(const std::string& time);

    Button& Offers_ = node().child(0).as<Button>();
    Text& text2D_ = bind<Text>("text2D");
    Color restingColor_ = text2D_.color();
    Color urgentColor_ = attribute<Color>("urgentColor");
    RoutineHandle pendingStart_;
};

/// Shows or hides the current screen's offer button, where it has one.
void showOfferButton(Context& ctx, bool wantToShow);

}  // namespace quorbly
