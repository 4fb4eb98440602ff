#include "platform/services/notifications/notification_folder.h"

#include <algorithm>
#include <optional>

#include "platform/engine/core/files.h"
#include "platform/services/wire/json_text.h"

namespace quorbly {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Color, r, g, b, a)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, id, title, text, ticker, sound, vibration, light, smallIcon,
                                   smallIconTint, largeIcon)

namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;
using std::chrono::sys_seconds;

constexpr const char* kExtension = ".json";

std::string prefixOf(int id) {
    return fmt::format("{}@", id);
}

/// False when it was gone already.
bool take(const fs::path& file) {
    std::error_code ignored;
    return fs::remove(file, ignored);
}

std::optional<NotificationFolder::Pending> read(const fs::path& file) try {
    const wire::Json stored = wire::decodeObject(readFile(file).value_or(""));
    return {{stored.get<LocalNotification>(), sys_seconds{seconds{stored.at("due").get<seconds::rep>()}}}};
} catch (const wire::Json::exception&) {
    return std::nullopt;
}

}  // namespace

NotificationFolder::NotificationFolder(const fs::path& dataFolder, const Clock& clock, const Log& log)
    : folder_(dataFolder / "reminders"), clock_(clock), log_(log) {}

void NotificationFolder::schedule(const LocalNotification& notification, seconds delay) {
    cancel(notification.id);
    store({notification, std::chrono::floor<seconds>(clock_.utc()) + delay});
}

void NotificationFolder::cancel(int id) {
    std::ranges::for_each(files(prefixOf(id)), take);
}

void NotificationFolder::cancelAll() {
    std::ranges::for_each(files(), take);
}

std::vector<NotificationFolder::Pending> NotificationFolder::pending() const {
    std::vector<Pending> entries;
    for (const fs::path& file : files()) {
        if (std::optional<Pending> entry = read(file)) entries.push_back(std::move(*entry));
    }
    std::ranges::sort(entries, {}, [](const Pending& entry) { return std::pair{entry.due, entry.notification.id}; });
    return entries;
}

bool NotificationFolder::showDue(const std::function<bool(const LocalNotification&)>& show) {
    for (const Pending& entry : pending()) {
        if (entry.due > clock_.utc() || !take(fileOf(entry)) || show(entry.notification)) continue;
        if (files(prefixOf(entry.notification.id)).empty()) store(entry);
        return false;
    }
    return true;
}

std::vector<fs::path> NotificationFolder::files(std::string_view prefix) const {
    std::vector<fs::path> found;
    std::error_code missing;
    for (const fs::path& file : fs::directory_iterator(folder_, missing)) {
        if (file.extension() == kExtension && file.filename().string().starts_with(prefix)) found.push_back(file);
    }
    return found;
}

fs::path NotificationFolder::fileOf(const Pending& entry) const {
    return folder_ /
           fmt::format("{}{}{}", prefixOf(entry.notification.id), entry.due.time_since_epoch().count(), kExtension);
}

void NotificationFolder::store(const Pending& entry) {
    wire::Json stored = entry.notification;
    stored["due"] = entry.due.time_since_epoch().count();
    const fs::path file = fileOf(entry);
    // Only its own folder is made: a data folder that has gone is not made again here, at a path that it may have
    // left, where nothing would read the reminder.
    std::error_code missing;
    fs::create_directory(folder_, missing);
    if (missing || !writeFile(file, wire::encode(stored))) log_.error("cannot write the reminder {}", file.string());
}

}  // namespace quorbly
