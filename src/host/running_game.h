// Puts a game together on this machine: its files, its backend and the app. The window and the driver both use it.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "connection/backend_connection.h"
#include "platform/desktop/storage/data_folder.h"
#include "platform/services/analytics/analytics_file.h"
#include "platform/services/notifications/notification_folder.h"
#include "shell/app.h"
#include "shell/lost_progress.h"

namespace quorbly {

struct GameOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsOverrides;  ///< Empty for none.
    std::string server;                       ///< Empty for the one in the settings.
    std::uint64_t seed = 0;
    bool developer = false;
    /// Remote settings that are fixed for this run: a key and its JSON value.
    std::vector<std::pair<std::string, std::string>> remote;
    /// Lets several games in one process meet on one backend.
    backend::Backend* sharedBackend = nullptr;
};

/// Throws std::runtime_error, with a message for the player, when the assets, settings or data cannot be used.
struct GameFiles {
    GameFiles(const GameOptions& options, const Log& log);

    Settings settings;
    DataFolder data;
};

/// What differs between a player's desktop and the driver.
struct Peripherals {
    Device& device;
    Audio& audio;
    Fonts& fonts;
    const Clock& clock;
    Log& log;
    AnalyticsBackend* hostedAnalytics = nullptr;  ///< Takes the place of the file.
};

class RunningGame {
public:
    RunningGame(const GameOptions& options, GameFiles& files, const Peripherals& peripherals);
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame();

    [[nodiscard]] App& app() { return app_; }
    [[nodiscard]] BackendConnection& connection() { return connection_; }

private:
    GameFiles& files_;
    BackendConnection connection_;
    HostedServices hosted_;
    AnalyticsFile engineAnalytics_;
    AnalyticsFile hostedAnalytics_;
    NotificationFolder notifications_;
    Services services_;
    App app_;
    /// Tells what the values found damaged since the last time held.
    void tellDamage();

    std::vector<std::string> damagedKeys_;  ///< Not told yet.
    std::string damagedCopy_;               ///< The name of the folder that keeps the store as it was.
    DamagedProgress damaged_;
    bool headerStarted_ = false;
};

}  // namespace quorbly
