// Every client of the backend, as one object with one pump.
#pragma once

#include <string>
#include <vector>

#include "platform/services/hosted/authentication.h"
#include "platform/services/hosted/cloud_functions.h"
#include "platform/services/hosted/dependency_status.h"
#include "platform/services/hosted/game_server.h"
#include "platform/services/hosted/push_messages.h"
#include "platform/services/hosted/record_database.h"
#include "platform/services/hosted/remote_settings.h"
#include "platform/services/transport/channel.h"

namespace quorbly {

/// Escapes all but letters and digits, so that the text is one element of an address or of a file path.
std::string asPathElement(std::string_view text);

/// Addresses are a scheme, a host and a port. One that is left empty is the server's.
struct HostedConfig {
    std::string serverAddress;
    std::string shippedSettings;  ///< The remote settings, as JSON, until the server has answered once.
    std::string contentAddress;
    std::string functionsAddress;  ///< Up to the function's name.
    std::string dictionaryAddress;
    std::string dictionaryKey;
    std::string gameServerApiKey;
    std::string gameServerSecretKey;
};

class HostedServices {
public:
    /// Starts the fetch of the remote settings.
    HostedServices(HostedConfig config, Http& http, ChannelTransport& channels, KeyValueStore& store,
                   EncryptedPreferenceStore& secrets);

    /// Delivers the answers that have arrived. The app calls it once a frame.
    void pump();
    /// Waits, two seconds at most, for the transactions under way. The app calls it as it quits.
    void finishTransactions();
    /// Answers on the next frame. The clients are built in, so all that they need is a server's address.
    void checkDependencies(Callback<DependencyStatus> onStatus) { dependencyChecks_.push_back(std::move(onStatus)); }

    [[nodiscard]] Http& http() { return http_; }
    [[nodiscard]] RemoteSettings& remoteSettings() { return remoteSettings_; }
    [[nodiscard]] Authentication& authentication() { return authentication_; }
    [[nodiscard]] RecordDatabase& records() { return records_; }
    [[nodiscard]] CloudFunctions& functions() { return functions_; }
    [[nodiscard]] PushMessages& push() { return push_; }
    [[nodiscard]] GameServer& gameServer() { return gameServer_; }

    /// The content server's base address, without a final slash.
    [[nodiscard]] const std::string& contentAddress() const { return config_.contentAddress; }
    /// The full address of a content file, such as "version_config.json".
    [[nodiscard]] std::string contentUrl(std::string_view fileName) const;
    /// The request for a word's definitions, with the service key. `query` follows the question mark.
    [[nodiscard]] HttpRequest definitionsRequest(std::string_view word, std::string_view query) const;

private:
    HostedConfig config_;
    Http& http_;
    ChannelTransport& channels_;
    RemoteSettings remoteSettings_;
    DeviceSession session_;
    Authentication authentication_;
    RecordDatabase records_;
    CloudFunctions functions_;
    PushMessages push_;
    GameServer gameServer_;
    std::vector<Callback<DependencyStatus>> dependencyChecks_;
};

}  // namespace quorbly
