// The seasonal challenge's dialog, where it is accepted and later claimed.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class SeasonalDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void ShowSeasonMission();
    void ButtonPlay();
    void ButtonClaim();
    /// Answers whether the dialog that offers it took over the reward.
    bool offerDoubling();

    /// Empty when none runs.
    std::optional<Season_Missions> challenge_;
    bool isClaimed_ = false;
};

}  // namespace quorbly
