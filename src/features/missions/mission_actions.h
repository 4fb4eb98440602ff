// The mission tracker: it announces a reached target, and keeps the list of missions that wait to be claimed.
#pragma once

#include <string>

#include "state/game_component.h"

namespace quorbly {

/// Reach it through `instance<MissionActions>()`.
class MissionActions final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Lists, without a toast, every mission whose target is reached.
    void CheckFirstMission();
    /// Brings `Const::missionActiveCount` and `Const::UnClaimedCoin` up to date, and announces the count.
    void CheckMissionAction();
    /// Takes the mission off the list.
    void dismiss(std::string_view mission);

    /// Carries the number of missions that can be claimed.
    Event<int> onMissionUpdateUI;

private:
    void onCreate() override;
    void onMissionReached(const std::string& mission, int value);
    void ShowMsg(std::string msg);
    [[nodiscard]] int claimableCoins() const;
};

namespace CUtils {

/// The stored list: each mission's name, followed by a vertical bar.
std::string GetMissionNotification(const Context& ctx);
/// Adds `note` unless it is listed, or with `isReplaced` stores it as the whole list.
void SetMissionNotification(Context& ctx, std::string_view note, bool isReplaced);

}  // namespace CUtils
}  // namespace quorbly
