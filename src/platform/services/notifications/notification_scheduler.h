// Notifications that the device shows later, whether or not the game is running then.
#pragma once

#include <chrono>
#include <string>

#include "platform/engine/core/color.h"

namespace quorbly {

/// A device uses those of the looks and signals that it has.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string ticker;
    bool sound = false;
    bool vibration = false;
    bool light = false;
    std::string smallIcon;
    Color smallIconTint;
    std::string largeIcon;
};

class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    /// Takes the place of a pending notification with the same id.
    virtual void schedule(const LocalNotification& notification, std::chrono::seconds delay) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace quorbly
