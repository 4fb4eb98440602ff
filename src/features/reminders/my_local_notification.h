// Plans the reminders that bring a player back.
#pragma once

#include <string>

#include "state/game_component.h"

namespace quorbly {

/// It is made when the game configuration has been read, and lasts for the run.
class MyLocalNotification final : public GameComponent {
public:
    using GameComponent::GameComponent;

    // The ids below these are the daily reward series.
    static constexpr int kSpinsId = 1000;
    static constexpr int kDailyChallengeId = 1001;
    static constexpr int kWeekendId = 1002;
    static constexpr int kQuitId = 1003;

    /// Cancels every reminder, and plans the daily and the weekend ones from now.
    void Init();
    /// For when the spins will have refilled.
    void SpinNotification();
    /// `delay` is in minutes. Does nothing while notifications are off, or for an empty text.
    void ScheduleCustom(double delay, const std::string& msg, int id);
    void ClearSingleNotification(int id);
    void CancelAllLocalNotifications();

private:
    void onCreate() override;
    void onQuit() override;
    void onDisable() override;

    void OnNotificationStateChange();
    void planDailyChallenge();
    Routine planSeries();
    void PlacedNotification();

    int solavedWordPer_ = 0;  ///< Of the categories, at the quit.
    bool isInit_ = false;
};

}  // namespace quorbly
