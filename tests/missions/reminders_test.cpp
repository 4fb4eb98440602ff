/*
 * Checks the reminders from their texts and times to the files they wait in. Rule tests cover the
 * weekend time and the choice of a quit text. The folder tests write with one NotificationFolder
 * and show with another over the same directory, so reminders have to pass through the disk. The
 * scenario tests run the game and read what it left in its data folder.
 */
#include <set>

#include "features/reminders/my_local_notification.h"
#include "features/reminders/reminder_rules.h"
#include "platform/engine/core/files.h"
#include "platform/services/notifications/notification_folder.h"
#include "player/scenario.h"
#include "state/time/time_text.h"

namespace quorbly {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

TEST(ReminderRules, TheWeekendReminderAimsAtFridayEvening) {
    // The result is in minutes. Wednesday 10:00 is 56 hours before Friday 18:00, so 3360. On
    // Friday evening the aim moves on: 18:00 and 19:30 both lead to 20:00, and 21:00 to 22:00.
    // From Saturday 18:00 it is the next Friday, six days on.
    const std::pair<const char*, double> cases[] = {
        {"2026-12-16 10:00:00", 3360}, {"2026-12-18 17:00:00", 60}, {"2026-12-18 18:00:00", 120},
        {"2026-12-18 19:30:00", 30},   {"2026-12-18 21:00:00", 60}, {"2026-12-19 18:00:00", 6 * 1440},
    };
    for (const auto& [time, minutes] : cases) {
        EXPECT_EQ(CUtils::GetWeekEndNotificationTime(LocalTime{*parseDateTime(time)}), minutes) << time;
    }
}

TEST(ReminderRules, AQuitTextIsFilledInOrGivesWayToAPlainOne) {
    // The first text takes the word, the coins text 75 and the percent text 25. The second has an
    // unclosed brace and is never used. With nothing unfinished only the text without a
    // placeholder is left, and with no texts at all the result is empty.
    const std::vector<std::string> texts{"Try \"{0}\"", "\"{0}\" or {1", "{0:0.00} coins", "Only {0}%", "Come back"};
    const auto everyText = [](const std::vector<std::string>& from, const UnfinishedPlay& given) {
        std::set<std::string> seen;
        Random random(1);
        for (int draw = 0; draw < 100; ++draw) {
            // A fresh copy for each draw, so that nothing one draw changes can affect the next. A
            // hundred draws are enough for each usable text to turn up.
            UnfinishedPlay play = given;
            seen.insert(drawQuitText(random, from, play));
        }
        return seen;
    };
    EXPECT_THAT(everyText(texts, {"cup", 75, 25}), ElementsAre("75.00 coins", "Come back", "Only 25%", "Try \"CUP\""));
    EXPECT_THAT(everyText(texts, {}), ElementsAre("Come back"));
    EXPECT_THAT(everyText({}, {}), ElementsAre(""));
}

struct NotificationFolderTest : testing::Test {
    TempFolder data;
    ManualClock clock;
    Log log;
    // Declared last because members are built in order and this one needs the folder, the clock
    // and the log.
    NotificationFolder game{data.path(), clock, log};

    std::vector<std::string> shown() {
        std::vector<std::string> texts;
        NotificationFolder(data.path(), clock, log).showDue([&](const LocalNotification& notification) {
            texts.push_back(notification.text);
            return true;
        });
        return texts;
    }
};

TEST_F(NotificationFolderTest, EachShowsOnceWhenDueUnlessReplacedOrCancelled) {
    game.schedule({.id = 1, .text = "replaced"}, 10s);
    game.schedule({.id = 1, .text = "later"}, 60s);
    // The ids 1, 10 and 100 begin alike, so cancelling 10 would take the others along if files
    // were matched by the start of their name.
    game.schedule({.id = 10, .text = "cancelled"}, 10s);
    game.schedule({.id = 100, .text = "soon"}, 10s);
    game.cancel(10);
    // A damaged file must not keep the others from being shown.
    ASSERT_TRUE(writeFile(data.path() / "reminders/7@0.json", "{\"id\": \"damaged"));

    clock.advance(10s);
    EXPECT_THAT(shown(), ElementsAre("soon"));
    clock.advance(1h);
    EXPECT_THAT(shown(), ElementsAre("later"));
    EXPECT_THAT(shown(), ElementsAre());
}

TEST_F(NotificationFolderTest, OneThatCannotBeShownWaitsUnlessTheGameReplacedItMeanwhile) {
    game.schedule({.id = 1, .text = "first"}, 0s);
    EXPECT_FALSE(game.showDue([](const LocalNotification&) { return false; }));
    EXPECT_FALSE(game.showDue([&](const LocalNotification&) {
        // The reminder is replaced while it is being shown. When the callback then reports
        // failure, the old one must not be put back over the new.
        game.schedule({.id = 1, .text = "second"}, 1s);
        return false;
    }));
    clock.advance(1s);
    EXPECT_THAT(shown(), ElementsAre("second"));
}

struct RemindersTest : Scenario {
    /// Minutes after the first start, by id.
    std::map<int, long> planned() {
        std::map<int, long> minutes;
        for (const auto& [notification, due] : folder.pending()) {
            minutes[notification.id] =
                std::chrono::ceil<std::chrono::minutes>(due.time_since_epoch() - start - 30s).count();
        }
        return minutes;
    }

    const std::chrono::microseconds start = options.now.time_since_epoch();
    ManualClock clock;
    Log log;
    NotificationFolder folder{options.game.dataFolder, clock, log};
};

TEST_F(RemindersTest, AStartPlansTheSeriesAndTheSwitchCancelsAndRestoresIt) {
    arriveHome();
    // Reminder 0 comes after one day and 9 after ten. The 3360 minutes of 1002 are the 56 hours
    // from Wednesday 10:00 to Friday evening.
    EXPECT_THAT(planned(), IsSupersetOf({Pair(0, 1440), Pair(9, 14400), Pair(1001, 840), Pair(1002, 3360)}));

    prefs().IsNotificationOn.set(false);
    restart();
    EXPECT_THAT(planned(), testing::IsEmpty());

    prefs().IsNotificationOn.set(true);
    // Turning the switch on plans the reminders within a frame, without a restart.
    game().frames(1);
    EXPECT_EQ(planned().size(), 12);
}

TEST_F(RemindersTest, AQuitMentionsWhatIsUnfinishedOnlyOnce) {
    const auto quitText = [&](const std::string& configured) {
        // With a single configured text the draw has no alternative, so a text that cannot be
        // filled in shows up as no quit reminder at all.
        ctx().consts.Notification_Msg = {configured};
        quit();
        const auto pending = folder.pending();
        const auto found = std::ranges::find(pending, MyLocalNotification::kQuitId,
                                             [](const auto& entry) { return entry.notification.id; });
        std::string text = found == pending.end() ? "" : found->notification.text;
        // Starts the game again, so that the next call has one to quit.
        arriveHome();
        return text;
    };
    hasReached({4, 0, 0});
    arriveHome();
    prefs().UnSolvedWord.set("cup");
    EXPECT_EQ(quitText("Try \"{0}\""), "Try \"CUP\"");
    // The word was used up by the first reminder. The percentage is separate from it and can still
    // be mentioned next.
    EXPECT_EQ(quitText("Try \"{0}\""), "");
    EXPECT_EQ(quitText("Only {0}%"), "Only 25%");
}

}  // namespace
}  // namespace quorbly
