// Searches for an opponent, takes the entry fee, fills the pot and counts down to the race.
#pragma once

#include "framework/dialogs/dialog.h"
#include "online/match/match_session.h"
#include "platform/engine/widgets/scroll_view.h"

namespace quorbly {

class MatchMakingDialog final : public Dialog {
public:
    using Dialog::Dialog;

    /// Ends the session too, unless the race has begun.
    void Close() override;

private:
    void onCreate() override;
    /// Makes the session and connects.
    void onStart() override;
    void startSearchEffects();
    void stopSearchEffects();
    void oppo(const Opponent& opponent);
    Routine fillPot();
    Routine countDown();
    Routine loadRace();
    void CloseTheMultiplayer() { Close(); }

    ScrollView& avatarStrip_ = bind<ScrollView>("avatarStrip");
    Node& coinsStack_ = bind("coinsStack");
    Ref<MatchSession> session_;
    RoutineHandle searchSound_;
    bool raceIsLoading_ = false;
};

}  // namespace quorbly
