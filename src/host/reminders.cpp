/*
 * Shows the notifications that are due in the data folder by running notify-send, with
 * showOnDesktop as the callback whose result tells whether that worked.
 */
#include "host/reminders.h"

#include <stdexcept>

#include "platform/desktop/system/folders.h"
#include "platform/desktop/system/programs.h"
#include "platform/desktop/system/system_clock.h"
#include "platform/engine/templates/resources.h"
#include "platform/services/notifications/notification_folder.h"

namespace quorbly {
namespace {

/// The desktop reads a notification's body as markup.
std::string withoutMarkup(std::string_view text) {
    std::string escaped;
    // Going character by character keeps the ampersand of an escape just added from being escaped
    // again.
    for (const char c : text) escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return escaped;
}

bool showOnDesktop(const LocalNotification& notification) {
    const auto icon = Resources(assetFolder()).file(fmt::format("Art/{}.svg", notification.largeIcon));
    // Without an icon file of that name, the icon is given by name instead. The double dash ends
    // the options, so a title that begins with a dash is still read as text.
    return runProgram({"notify-send", "--app-name=Quorbly", "--icon=" + icon.value_or("quorbly").string(),
                       fmt::format("--hint=boolean:suppress-sound:{}", !notification.sound), "--", notification.title,
                       withoutMarkup(notification.text)});
}

}  // namespace

void showDueReminders(const std::filesystem::path& dataFolder) {
    const SystemClock clock;
    const Log log;
    if (!NotificationFolder(dataFolder, clock, log).showDue(showOnDesktop)) {
        throw std::runtime_error("notify-send could not show a reminder");
    }
}

}  // namespace quorbly
