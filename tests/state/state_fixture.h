// A device and a backend that last for a test, and the runs of the game's lowest layer on them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/backend.h"
#include "platform/desktop/system/folders.h"
#include "platform/services/audio/audio.h"
#include "platform/services/device/recording_device.h"
#include "platform/services/hosted/hosted_services.h"
#include "platform/services/notifications/notification_folder.h"
#include "platform/services/storage/memory_store.h"
#include "platform/services/transport/in_process.h"
#include "platform/services/transport/network.h"
#include "state/context.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace quorbly {

/// What survives a restart.
struct Installation {
    // Declaration order matters: the paths are built from temp, the encrypted store from plain and
    // the backend from published, so each must come after what it uses.
    TempFolder temp;
    std::filesystem::path published = temp.path() / "published";
    std::filesystem::path persistent = temp.path() / "persistent";
    std::filesystem::path saved = persistent / "Saves/GameData";
    std::filesystem::path staging = persistent / "Saves/DownloadedGameData";
    Settings settings = loadSettings(assetFolder() / "settings.json");
    MemoryStore plain;
    // The secret is random but lives as long as the installation, so a later run can read what an
    // earlier one encrypted.
    EncryptedPreferenceStore encrypted{plain, randomStoreSecret()};
    RecordingDevice device;
    RecordingAudio audio;
    RecordingAnalytics engineAnalytics;
    RecordingAnalytics hostedAnalytics;
    backend::Backend backend{{.contentFolder = published}};
};

/// One start of the game. It reaches the embedded backend, unless it is given a way to another.
struct GameRun : EngineFixture, Tracked {
    // Requests over HTTP go to the installation's own backend here. The other constructor can send
    // them elsewhere, but its channels still lead to this backend.
    explicit GameRun(Installation& on) : GameRun(on, std::make_unique<InProcessHttp>(on.backend), kEmbeddedAddress) {}
    GameRun(Installation& on, std::unique_ptr<Http> http, const std::string& server)
        : EngineFixture(assetFolder()),
          network(std::move(http), std::make_unique<InProcessChannels>(on.backend), clock),
          hosted({.serverAddress = server}, network.http(), network.channels(), on.plain, on.encrypted),
          notifications(on.temp.path(), clock, log),
          services{on.settings,
                   on.plain,
                   on.encrypted,
                   on.device,
                   notifications,
                   on.engineAnalytics,
                   on.hostedAnalytics,
                   on.persistent,
                   hosted,
                   hosted.remoteSettings(),
                   network.http(),
                   on.audio} {
        engine.answersDue.connect(*this, [this] { hosted.pump(); });
    }

    // Members are built in this order, whatever the initializer list says: hosted takes its
    // transport from network, services takes hosted and notifications, and the context takes
    // services. They are destroyed in reverse.
    Network network;
    HostedServices hosted;
    NotificationFolder notifications;
    Services services;
    Context ctx{engine, services};
    // Refers into ctx, so it has to stay below it.
    Prefs& prefs = ctx.prefs;
};

// The installation is a base of the test, so a test body can hand *this to several runs in turn
// and restart the game on the same stores. The next test gets a new one.
struct StateTest : testing::Test, Installation {};

}  // namespace quorbly
