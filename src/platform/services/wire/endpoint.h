// The backend as a transport sees it: requests to answer and lasting connections to serve.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quorbly::wire {

struct Request {
    std::string method = "GET";
    std::string origin;                          ///< Scheme, host and port, as the client addressed the server.
    std::string target;                          ///< Path and query.
    std::map<std::string, std::string> headers;  ///< Names are in lower case.
    std::string body;
    /// The client's network address as the server makes it out; empty for a backend inside the game.
    std::string address;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// When set, the body instead: a file that every answer which serves it shares, however many are being sent.
    std::shared_ptr<const std::string> file;
};

/// The client's end of a connection. Neither `deliver` nor `hangUp` re-enters the backend.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void deliver(std::string message) = 0;
    /// Ends the connection once everything delivered so far has gone out.
    virtual void hangUp() = 0;
    /// Runs `job`, which may wait on storage and touches nothing of the channels, and then `then` on the thread of the
    /// channels, unless the conversation has ended by then. What `job` throws is thrown in place of `then`. The
    /// conversation hears nothing more from its client until `then` has run. A transport that serves many clients
    /// runs `job` on another thread, so that the other connections go on meanwhile; this one runs both at once.
    virtual void offload(std::function<void()> job, std::function<void()> then) {
        job();
        then();
    }
    /// The client's network address as the transport makes it out; empty for a backend inside the game.
    [[nodiscard]] virtual std::string address() const { return {}; }
};

/// The backend's end of a connection. The transport destroys it when the connection ends.
class Conversation {
public:
    virtual ~Conversation() = default;

    virtual void receive(std::string_view message) = 0;
};

class Endpoint {
public:
    virtual ~Endpoint() = default;

    virtual Response handle(const Request& request) = 0;
    /// Whether answering may wait on storage. A transport that serves many clients answers such a request on another
    /// thread, beside its channels and the other requests; the rest are answered on the thread of the channels.
    [[nodiscard]] virtual bool waitsOnStorage(const Request& /*request*/) const { return false; }
    /// Null when nothing is served at that path. The peer and the endpoint outlive the conversation.
    virtual std::unique_ptr<Conversation> open(std::string_view path, Peer& peer) = 0;
    /// Does what has fallen due. The transport calls it several times a second.
    virtual void tick() = 0;

    /// The network that a client's address stands for, for the transport's limits by address: several addresses may
    /// be one household's.
    [[nodiscard]] virtual std::string networkOf(const std::string& address) const { return address; }
    /// The transport has turned away a connection from that network, which already holds its share.
    virtual void refusedConnection(const std::string& /*network*/) {}

    /// The transport is stopping: from now on no new player is to start a race.
    virtual void stopTakingPlayers() {}
    /// Whether a player sits in a room whose race may still be going, which a stop waits for.
    [[nodiscard]] virtual bool holdsRaces() const { return false; }
    /// How many rooms hold such a player.
    [[nodiscard]] virtual std::size_t roomsInRace() const { return 0; }
};

}  // namespace quorbly::wire
