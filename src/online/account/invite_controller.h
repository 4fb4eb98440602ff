// Referrals: the invitation to a friend, and the coins that wait in the cloud for those who came.
#pragma once

#include <string_view>

#include "state/game_component.h"

namespace quorbly {

class InviteController final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Stores the picture that goes with an invitation, and collects the referral coins.
    void Init();
    void CheckIfReferralCoins();
    void RewardTheRefferWithCoins() { prefs.IsReferalAchieved.set(true); }
    void SendInvite(std::string_view link);

private:
    void storeSharePicture();
    void offerCoins(const std::string& path, int coins);
};

}  // namespace quorbly
