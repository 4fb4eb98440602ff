// A game's connection to its backend, which is either embedded in the process or a server.
//
//     BackendConnection connection({.server = url, .assets = assets, .databaseFile = data / "backend.db"}, clock);
//     HostedServices hosted(connection.configure({}), connection.http(), connection.channels(), store, secrets);
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backend/backend.h"
#include "platform/engine/core/log.h"
#include "platform/services/hosted/hosted_services.h"
#include "platform/services/transport/network.h"

namespace quorbly {

/// The set-up of a backend that serves the shipped content and remote settings, and keeps its records in memory.
backend::Config embeddedBackendConfig(const std::filesystem::path& assets, const Clock& clock);

class BackendConnection {
public:
    struct Options {
        std::string server;  ///< Empty embeds the backend.
        std::filesystem::path assets;
        std::filesystem::path databaseFile;  ///< Of the embedded backend; empty keeps its records in memory.
        backend::Backend* shared = nullptr;  ///< Is used in place of a backend of the connection's own.
        /// A PEM file of authorities that the connection trusts beside the system's; empty for none.
        std::filesystem::path certificateAuthorities;
        Log log;  ///< Names each server whose certificate is not trusted.
    };

    BackendConnection(Options options, const Clock& clock);

    /// Adds the server's address and the shipped remote settings, which are thus there before the first frame.
    [[nodiscard]] HostedConfig configure(HostedConfig config) const;
    [[nodiscard]] Http& http() { return network_.http(); }
    [[nodiscard]] ChannelTransport& channels() { return network_.channels(); }

    void setOnline(bool online) { network_.conditions().online = online; }
    [[nodiscard]] NetworkConditions& conditions() { return network_.conditions(); }

    /// Has the embedded backend push one key and text to every device. False with a server, where only the operator
    /// may do so.
    bool sendPush(const std::string& key, const std::string& text);

private:
    Options options_;
    std::unique_ptr<backend::Backend> own_;
    backend::Backend* embedded_;
    Network network_;
};

}  // namespace quorbly
