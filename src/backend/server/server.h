// Serves an endpoint over HTTP and WebSocket: channels and quick requests on one thread, and requests that wait on
// storage on a few others.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/wire/endpoint.h"

namespace quorbly::backend {

struct ServerOptions {
    /// "HOST:PORT" or "[HOST]:PORT", with a numeric host. Port 0 picks a free one.
    std::string listen = "127.0.0.1:8470";
    std::size_t maxConnections = 16'000;
    /// How many of them one address, or one IPv6 network as the endpoint counts it, may hold; 0 sets no share. More
    /// than a household's devices need, and few enough that the rest of the server stays open to others.
    std::size_t maxConnectionsPerAddress = 500;
    /// For a request to arrive, and for a channel's first message.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(10);
    /// For a channel that answers no pings.
    std::chrono::milliseconds deadTimeout = std::chrono::seconds(16);
    /// For a channel without a message in either direction. A push client simply connects again.
    std::chrono::milliseconds idleTimeout = std::chrono::minutes(15);
    /// Numeric addresses of the proxies in front of the server. A request that comes through one of them is the
    /// client's whose address that proxy put last in X-Forwarded-For, whose lines are one list; from anywhere else the
    /// header means nothing.
    std::vector<std::string> trustedProxies;
    /// The longest that a gentle stop waits for the races in progress: a race's countdown and minute, and the
    /// allowance of a player who goes away at its end, with the time between two signs of life.
    std::chrono::milliseconds stopLimit = std::chrono::seconds(80);
    /// Takes a line on how a stop goes: begun, waited for, ended and why.
    std::function<void(const std::string&)> log = [](const std::string&) {};
    /// Threads for the requests that wait on storage. The database answers one at a time, so more than a few only
    /// wait for each other; one that waits for a busy database holds only its own thread.
    std::size_t workers = 4;
};

class Server {
public:
    /// Listens at once. Throws, naming the address, when it is malformed or taken, and when there are no workers.
    Server(wire::Endpoint& endpoint, ServerOptions options);
    ~Server();

    /// Such as "http://127.0.0.1:8470".
    [[nodiscard]] std::string address() const;

    /// Makes SIGTERM and SIGINT stop the server gently, and a second one stop it at once.
    void stopOnSignals();
    /// Serves until stopped.
    void run();
    /// At once. May be called from any thread.
    void stop();
    /// Takes no new players, serves the races in progress until they end or `stopLimit` passes, then answers the
    /// requests that it has read and returns from `run`. May be called from any thread.
    void stopGently();
    /// Whether a stop ended before the races in progress and the answers being sent: at the stop limit, or at a
    /// second signal.
    [[nodiscard]] bool cutShort() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace quorbly::backend
