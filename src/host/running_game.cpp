#include "host/running_game.h"

#include <fmt/ranges.h>

#include "framework/feedback/toast.h"
#include "platform/desktop/system/folders.h"

namespace quorbly {
namespace {

constexpr float kDamageNoticeSeconds = 6;

Settings readSettings(const GameOptions& options) {
    if (!std::filesystem::is_directory(assetFolder() / "Templates")) {
        throw std::runtime_error(fmt::format("the game's assets are missing from {}", assetFolder().string()));
    }
    Settings settings = loadSettings(assetFolder() / "settings.json", options.settingsOverrides);
    if (!options.server.empty()) settings.server = options.server;
    return settings;
}

HostedConfig hostedConfig(const Settings& settings) {
    return {.contentAddress = settings.contentServer,
            .functionsAddress = settings.cloudFunctions,
            .dictionaryAddress = settings.dictionaryServer,
            .dictionaryKey = settings.dictionaryKey,
            .gameServerApiKey = settings.gameServerApiKey,
            .gameServerSecretKey = settings.gameServerSecretKey};
}

}  // namespace

GameFiles::GameFiles(const GameOptions& options, const Log& log)
    : settings(readSettings(options)), data(options.dataFolder, log) {}

RunningGame::RunningGame(const GameOptions& options, GameFiles& files, const Peripherals& peripherals)
    : files_(files),
      connection_({.server = files.settings.server,
                   .assets = assetFolder(),
                   .databaseFile = files.data.root() / "backend.db",
                   .shared = options.sharedBackend,
                   .certificateAuthorities = files.settings.certificateAuthorities,
                   .log = peripherals.log},
                  peripherals.clock),
      hosted_(connection_.configure(hostedConfig(files.settings)), connection_.http(), connection_.channels(),
              files.data.plainStore(), files.data.encryptedStore()),
      engineAnalytics_(files.data.engineAnalyticsFile(), peripherals.clock),
      hostedAnalytics_(files.data.hostedAnalyticsFile(), peripherals.clock),
      notifications_(files.data.root(), peripherals.clock, peripherals.log),
      services_{.settings = files.settings,
                .plainStore = files.data.plainStore(),
                .encryptedStore = files.data.encryptedStore(),
                .device = peripherals.device,
                .notifications = notifications_,
                .engineAnalytics = engineAnalytics_,
                .hostedAnalytics = peripherals.hostedAnalytics ? *peripherals.hostedAnalytics : hostedAnalytics_,
                .persistentFolder = files.data.persistent(),
                .hosted = hosted_,
                .remoteSettings = hosted_.remoteSettings(),
                .http = connection_.http(),
                .audio = peripherals.audio,
                .purchases = {.ledgerFile = files.data.purchaseLedgerFile()}},
      app_({assetFolder(), peripherals.fonts, peripherals.clock, peripherals.log, options.seed}, services_,
           options.developer) {
    for (const auto& [key, json] : options.remote) {
        if (!hosted_.remoteSettings().setOverride(key, json)) {
            throw std::runtime_error(fmt::format("the remote setting {} is not given as JSON", key));
        }
    }
    // The toast comes with the header, so what is found before it waits for it.
    Context& ctx = app_.context();
    if (const std::optional<std::string>& notice = files.data.damageNotice()) damageNotices_.push_back(*notice);
    files.data.sendNoticesTo([this, &ctx](const std::string& notice) {
        if (headerStarted_) return showToast(ctx, notice, kDamageNoticeSeconds);
        damageNotices_.push_back(notice);
    });
    ctx.events.headerStarted.connect(ctx, [this, &ctx] {
        headerStarted_ = true;
        // One toast at a time shows, so the notices share one.
        if (damageNotices_.empty()) return;
        showToast(ctx, fmt::format("{}", fmt::join(std::exchange(damageNotices_, {}), " ")), kDamageNoticeSeconds);
    });
}

RunningGame::~RunningGame() {
    files_.data.sendNoticesTo({});
}

}  // namespace quorbly
