// The hosted services behind one endpoint. It knows no sockets, and runs on one thread.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/config.h"
#include "platform/services/wire/endpoint.h"

namespace quorbly::backend {

class Backend final : public wire::Endpoint {
public:
    /// Touches no file: the database and the dictionary open when they are first needed.
    explicit Backend(Config config);
    ~Backend() override;

    wire::Response handle(const wire::Request& request) override;
    std::unique_ptr<wire::Conversation> open(std::string_view path, wire::Peer& peer) override;
    void tick() override;

    /// Sends a push message to a topic's devices, with the operator's authority.
    void sendPush(const std::string& topic, const std::map<std::string, std::string>& data);

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace quorbly::backend
