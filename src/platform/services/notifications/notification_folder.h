// Pending notifications as one file each, which the game writes and another process shows.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/engine/core/clock.h"
#include "platform/engine/core/log.h"
#include "platform/services/notifications/notification_scheduler.h"

namespace quorbly {

/// It needs no lock. A file appears whole and is named by its id and its time, so whoever removes it has taken exactly
/// that notification, and never the one that has replaced it.
class NotificationFolder final : public NotificationScheduler {
public:
    struct Pending {
        LocalNotification notification;
        std::chrono::sys_seconds due;
    };

    /// Keeps its files in a subfolder of the player's data.
    NotificationFolder(const std::filesystem::path& dataFolder, const Clock& clock, const Log& log);

    void schedule(const LocalNotification& notification, std::chrono::seconds delay) override;
    void cancel(int id) override;
    void cancelAll() override;

    /// The earliest first. A damaged file is left out.
    [[nodiscard]] std::vector<Pending> pending() const;
    /// Hands each notification that is due to `show`, once. False when one could not be shown; it and the later ones
    /// then wait for the next call.
    bool showDue(const std::function<bool(const LocalNotification&)>& show);

private:
    [[nodiscard]] std::vector<std::filesystem::path> files(std::string_view prefix = {}) const;
    [[nodiscard]] std::filesystem::path fileOf(const Pending& entry) const;
    void store(const Pending& entry);

    std::filesystem::path folder_;
    const Clock& clock_;
    const Log& log_;
};

}  // namespace quorbly
