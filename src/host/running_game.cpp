/*
 * Builds a running game in layers, from the settings and data folder through the backend
 * connection and services to the app, and tells the player when stored values were found damaged.
 * Damage reports only collect keys. tellDamage shows them once the header has started, either
 * right then or when a commit of the preferences succeeds or fails.
 */
#include "host/running_game.h"

#include "framework/feedback/toast.h"
#include "platform/desktop/system/folders.h"

namespace quorbly {
namespace {

constexpr float kDamageNoticeSeconds = 6;

Settings readSettings(const GameOptions& options) {
    // Checked before the settings are loaded from the same folder, so that a missing installation
    // is reported as such and not as an unreadable settings file.
    if (!std::filesystem::is_directory(assetFolder() / "Templates")) {
        throw std::runtime_error(fmt::format("the game's assets are missing from {}", assetFolder().string()));
    }
    Settings settings = loadSettings(assetFolder() / "settings.json", options.settingsOverrides);
    // Applied last, so a server given in the options wins over both the settings file and its
    // overrides.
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

// The settings are declared first and so read first: if they throw, the data folder has not been
// opened yet.
GameFiles::GameFiles(const GameOptions& options, const Log& log)
    : settings(readSettings(options)), data(options.dataFolder, log) {}

// The order of the members matters, as each layer takes references to earlier ones: hosted_ uses
// the connection's http and channels, services_ points at the analytics, notifications and
// hosted_, and app_ uses services_. In destruction app_ therefore goes before all of these.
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
            // This must stay ahead of the damage callback below. A constructor that throws never
            // runs its own destructor, so a callback registered by then would keep pointing at a
            // destroyed object.
            throw std::runtime_error(fmt::format("the remote setting {} is not given as JSON", key));
        }
    }
    // The toast comes with the header, so what is found before it waits for it. The values found damaged in one
    // frame are told together, at its end.
    Context& ctx = app_.context();
    files.data.reportKeptDamageTo([this](const std::string& key, const std::filesystem::path& copy) {
        damagedKeys_.push_back(key);
        damagedCopy_ = copy.filename().string();
    });
    ctx.events.headerStarted.connect(ctx, [this, &ctx] {
        // Has to be set before tellDamage is called, which does nothing until the header has
        // started.
        headerStarted_ = true;
        if (const std::optional<std::string>& notice = files_.data.damageNotice()) {
            showNotice(ctx, *notice, kDamageNoticeSeconds);
        }
        tellDamage();
    });
    ctx.events.preferencesCommitted.connect(ctx, [this] { tellDamage(); });
    ctx.events.preferencesFailed.connect(ctx, [this](const std::string&) { tellDamage(); });
}

void RunningGame::tellDamage() {
    if (!headerStarted_ || damagedKeys_.empty()) return;
    Context& ctx = app_.context();
    // The exchange empties the list before the notice is made, so no key is told twice, and one
    // reported meanwhile waits for the next call.
    if (const auto notice = damaged_.notice(ctx.prefs, std::exchange(damagedKeys_, {}), damagedCopy_)) {
        showNotice(ctx, *notice, kDamageNoticeSeconds);
    }
}

RunningGame::~RunningGame() {
    // The data folder belongs to the caller and outlives this object, and its callback holds this.
    // Clearing it before the members go also covers a report made while app_ shuts down, when
    // damagedKeys_, declared after app_, is already destroyed.
    files_.data.reportKeptDamageTo({});
}

}  // namespace quorbly
