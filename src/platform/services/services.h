// Everything outside the game that one running game uses. The host supplies it, and it outlives the game.
#pragma once

#include <filesystem>

#include "platform/services/purchases/purchase_config.h"

namespace quorbly {

class AnalyticsBackend;
class Audio;
class Device;
class EncryptedPreferenceStore;
class HostedServices;
class Http;
class KeyValueStore;
class NotificationScheduler;
class RemoteSettings;
struct Settings;

struct Services {
    const Settings& settings;
    KeyValueStore& plainStore;
    EncryptedPreferenceStore& encryptedStore;
    Device& device;
    NotificationScheduler& notifications;
    AnalyticsBackend& engineAnalytics;
    AnalyticsBackend& hostedAnalytics;
    /// Holds downloaded content and caches, and nothing else: a data wipe deletes it.
    std::filesystem::path persistentFolder;
    HostedServices& hosted;
    RemoteSettings& remoteSettings;
    Http& http;
    Audio& audio;
    PurchaseConfig purchases = {};
};

}  // namespace quorbly
