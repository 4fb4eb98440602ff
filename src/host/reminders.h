// Shows the reminders that the game has planned. It opens no window and takes no lock, so the game may be running.
#pragma once

#include <filesystem>

namespace quorbly {

/// Throws std::runtime_error when the desktop does not take a notification, which then stays due.
void showDueReminders(const std::filesystem::path& dataFolder);

}  // namespace quorbly
