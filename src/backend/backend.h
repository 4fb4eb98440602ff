// The hosted services behind one endpoint. It knows no sockets. Its channels and ticks run on one thread; a request
// that waits on storage may be answered on any other thread meanwhile.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "backend/config.h"
#include "platform/services/wire/endpoint.h"

namespace quorbly::backend {

class Backend final : public wire::Endpoint {
public:
    /// Touches no file: the database and the dictionary open when they are first needed.
    explicit Backend(Config config);
    ~Backend() override;

    wire::Response handle(const wire::Request& request) override;
    /// All but the settings and the content.
    [[nodiscard]] bool waitsOnStorage(const wire::Request& request) const override;
    std::unique_ptr<wire::Conversation> open(std::string_view path, wire::Peer& peer) override;
    void tick() override;
    [[nodiscard]] std::string networkOf(const std::string& address) const override;
    void refusedConnection(const std::string& network) override;
    void stopTakingPlayers() override;
    [[nodiscard]] bool holdsRaces() const override;
    [[nodiscard]] std::size_t roomsInRace() const override;

    /// Opens the database now. Throws when that fails, so that a server need not start only to refuse everything.
    void openDatabase();

    // What the process that holds the backend may do, with the operator's authority. Each throws what it refuses.
    void sendPush(const std::string& topic, const std::map<std::string, std::string>& data);
    void putRecord(std::string_view path, const nlohmann::json& value);

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace quorbly::backend
