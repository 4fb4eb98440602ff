/*
 * Connects the client either to a backend in its own process or to a server over the network. The
 * choice is made once, at construction, and a null `embedded_` stands for the remote case from
 * then on. The network objects, the address put into the configuration and the handling of pushes
 * all follow from that pointer.
 */
#include "connection/backend_connection.h"

#include "platform/desktop/network/curl_http.h"
#include "platform/desktop/network/web_socket_channels.h"
#include "platform/engine/core/files.h"
#include "platform/services/transport/in_process.h"
#include "platform/services/wire/routes.h"

namespace quorbly {
namespace {

std::unique_ptr<backend::Backend> ownBackend(const BackendConnection::Options& options, const Clock& clock) {
    // With both a shared backend and a server address, the shared backend wins: nothing is built
    // here, `embedded_` takes the shared one, and the address goes unused.
    if (options.shared || !options.server.empty()) return nullptr;
    backend::Config config = embeddedBackendConfig(options.assets, clock);
    config.databaseFile = options.databaseFile;
    return std::make_unique<backend::Backend>(std::move(config));
}

Network networkTo(const BackendConnection::Options& options, backend::Backend* embedded, const Clock& clock) {
    // Requests and channels trust the same authorities, so a server that one of them reaches the other reaches too.
    const auto trusted = std::make_shared<TrustedAuthorities>(options.certificateAuthorities);
    auto outside = std::make_unique<CurlHttp>(trusted, options.log);
    if (!embedded) return {std::move(outside), std::make_unique<WebSocketChannels>(trusted, options.log), clock};
    return {std::make_unique<InProcessHttp>(*embedded, std::move(outside)),
            std::make_unique<InProcessChannels>(*embedded), clock};
}

}  // namespace

backend::Config embeddedBackendConfig(const std::filesystem::path& assets, const Clock& clock) {
    backend::Config config = backend::shippedConfig(assets);
    // Both lambdas hold the clock by reference, so it must outlive every copy of this
    // configuration and the backend made from it.
    config.now = [&clock] { return std::chrono::floor<backend::Time::duration>(clock.utc()); };
    config.steadyNow = [&clock] { return std::chrono::floor<backend::Instant::duration>(clock.steady()); };
    return config;
}

// Each initializer reads members set before it, and `options` is already moved from after the
// first. Members are initialized in the order of their declaration, not of this list, so the class
// must keep the same order.
BackendConnection::BackendConnection(Options options, const Clock& clock)
    : options_(std::move(options)),
      own_(ownBackend(options_, clock)),
      embedded_(own_ ? own_.get() : options_.shared),
      network_(networkTo(options_, embedded_, clock)) {}

HostedConfig BackendConnection::configure(HostedConfig config) const {
    config.serverAddress = embedded_ ? kEmbeddedAddress : options_.server;
    // A settings file that cannot be read gives an empty text here, not an error.
    config.shippedSettings = readFile(backend::shippedConfig(options_.assets).settingsFile).value_or("");
    return config;
}

// False means that the backend is remote and nothing was sent.
bool BackendConnection::sendPush(const std::string& key, const std::string& text) {
    if (embedded_) embedded_->sendPush(wire::kEveryoneTopic, {{key, text}});
    return embedded_ != nullptr;
}

}  // namespace quorbly
