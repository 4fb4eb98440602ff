/*
 * Plans local notifications at three moments: at the start or when the switch goes on, when the
 * spins are used, and at the quit. All of them pass through ScheduleCustom, which tests the switch
 * and turns minutes into seconds. Each kind has its own id, so that one can be canceled alone. At
 * the quit the order matters: onQuit works out the percentage, and onDisable then plans the
 * reminder that may mention it.
 */
#include "features/reminders/my_local_notification.h"

#include <algorithm>

#include "features/reminders/reminder_rules.h"
#include "platform/services/notifications/notification_scheduler.h"
#include "state/readers/feature_readers.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

constexpr int kSecondsPerMinute = 60;
// Ten years of 365 days, in minutes: 5,256,000. The limit keeps a huge configured delay within
// what the rounding to whole seconds can hold.
constexpr double kLongestDelay = 10 * 365 * 24 * 60;
constexpr Color kIconTint{0, 0.5F, 0, 1};

}  // namespace

void MyLocalNotification::onCreate() {
    listenWhileEnabled(prefs.OnNotificationState, &MyLocalNotification::OnNotificationStateChange);
}

void MyLocalNotification::onQuit() {
    // Looked up with find, so a missing skeleton gives 0 percent, which drawQuitText treats as
    // nothing to mention. The division drops the fraction: 7 of 30 categories give 23.
    const auto* skeleton = find<GameSkeleton_Deserialize>();
    const int categories = skeleton ? skeleton->Total_Categories() : 0;
    solavedWordPer_ = categories > 0 ? prefs.Unlocked_Category() * 100 / categories : 0;
}

// Every quit handler has run by now, so the board has noted its unsolved word.
void MyLocalNotification::onDisable() {
    // Being disabled for another reason than the quit plans nothing.
    if (engine().quitting() && prefs.IsNotificationOn()) PlacedNotification();
}

void MyLocalNotification::Init() {
    // A run that starts with the switch off has its planning still to do when the switch goes on.
    isInit_ = prefs.IsNotificationOn();
    // Has to come before the planning, or it would take the new reminders away too.
    CancelAllLocalNotifications();
    if (!isInit_) return;
    planDailyChallenge();
    start(planSeries());
}

// Switching off clears isInit_, so that switching on plans afresh. The test of isInit_ keeps a
// repeated event from canceling everything, the spin reminder included, when Init would plan only
// the daily and weekend ones again.
void MyLocalNotification::OnNotificationStateChange() {
    if (!prefs.IsNotificationOn()) {
        CancelAllLocalNotifications();
        isInit_ = false;
    } else if (isGameConfigLoaded(ctx) && !isInit_) {
        Init();
    }
}

void MyLocalNotification::planDailyChallenge() {
    const auto sinceMidnight = static_cast<int>(floor<std::chrono::seconds>(ctx.clock.timeOfDay()).count());
    // Both times are in seconds since midnight. With a configured 72000 (20:00) and the clock at
    // 18:30 (66600), 5400 seconds remain, which is 90 minutes.
    const int minutes = (consts.DailyPuzzle_Time - sinceMidnight) / kSecondsPerMinute;
    // An empty result stands both for a draw that chose the standard message and for a list
    // without a usable text, so one test below covers both.
    const std::string aboutWord =
        ctx.random.range(0, 2) == 0 ? drawPlainText(ctx.random, consts.Word_of_the_Day_Msg) : "";
    ScheduleCustom(minutes, aboutWord.empty() ? Const::Daily_Challenge_Msg : aboutWord, kDailyChallengeId);
}

Routine MyLocalNotification::planSeries() {
    // The rest runs after Init has returned. If the switch goes off during the wait,
    // ScheduleCustom finds it off and plans nothing.
    co_await endOfFrame();
    int id = 0;
    // Each delay gets its own draw and its own id, counted from 0. The series must stay shorter
    // than kSpinsId, or its ids would run into the fixed ones.
    for (const double delay : consts.DailyReward_LocalNotification_Time) {
        ScheduleCustom(delay, drawPlainText(ctx.random, consts.Daily_Msg), id++);
    }
    ScheduleCustom(CUtils::GetWeekEndNotificationTime(ctx.clock.local()),
                   drawPlainText(ctx.random, consts.Seasonal_Challenge), kWeekendId);
}

void MyLocalNotification::SpinNotification() {
    const int minutes = consts.SpinWheel_Wait_Time / kSecondsPerMinute;
    ScheduleCustom(minutes, drawPlainText(ctx.random, consts.Spin_Msg), kSpinsId);
}

void MyLocalNotification::PlacedNotification() {
    UnfinishedPlay play{.unsolvedWord = prefs.UnSolvedWord(),
                        .unclaimedCoins = consts.UnClaimedCoin,
                        .percentUnlocked = solavedWordPer_};
    const std::string text = drawQuitText(ctx.random, consts.Notification_Msg, play);
    // drawQuitText empties the fact that it used, and writing both back keeps the next quit from
    // repeating it. The percentage needs no storing, since onQuit works it out anew.
    prefs.UnSolvedWord.set(play.unsolvedWord);
    consts.UnClaimedCoin = play.unclaimedCoins;

    if (text.empty() || consts.Other_LocalNotification_TIme.empty()) {
        log.debug("_______ Local Notification Exception  :the configuration has no text or no delay");
        return;
    }
    ScheduleCustom(consts.Other_LocalNotification_TIme.front(), text, kQuitId);
}

void MyLocalNotification::ScheduleCustom(double delay, const std::string& msg, int id) {
    if (!prefs.IsNotificationOn() || msg.empty()) return;
    log.debug(" ######### Local Notification {} {} {}", delay, msg, id);
    // A negative delay becomes 0, and fractions of a minute survive: 1.25 minutes give 75 seconds.
    const std::chrono::seconds wait{std::llround(std::clamp(delay, 0.0, kLongestDelay) * kSecondsPerMinute)};
    ctx.services.notifications.schedule({.id = id,
                                         .title = "Quorbly",
                                         .text = msg,
                                         .ticker = "Ticker",
                                         .sound = true,
                                         .vibration = false,
                                         .light = true,
                                         .smallIcon = "heart",
                                         .smallIconTint = kIconTint,
                                         .largeIcon = "app_icon"},
                                        wait);
}

void MyLocalNotification::ClearSingleNotification(int id) {
    ctx.services.notifications.cancel(id);
}

void MyLocalNotification::CancelAllLocalNotifications() {
    ctx.services.notifications.cancelAll();
}

}  // namespace quorbly
