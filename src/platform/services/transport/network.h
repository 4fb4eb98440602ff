// One game's way to the outside: both transports, behind conditions that can be switched off, slowed or broken.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/engine/core/clock.h"
#include "platform/services/transport/channel.h"
#include "platform/services/transport/http.h"

namespace quorbly {

struct NetworkConditions {
    /// While false, requests fail and connections drop.
    bool online = true;
    /// How long every answer and incoming message is held back.
    std::chrono::microseconds delay{};
    /// Sees every request made while online. One for which it returns true fails without reaching the server.
    std::function<bool(const HttpRequest&)> fails;
};

class Network {
public:
    Network(std::unique_ptr<Http> http, std::unique_ptr<ChannelTransport> channels, const Clock& clock);
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    [[nodiscard]] Http& http() { return *http_; }
    [[nodiscard]] ChannelTransport& channels() { return *channels_; }
    [[nodiscard]] NetworkConditions& conditions() { return conditions_; }

private:
    NetworkConditions conditions_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<ChannelTransport> channels_;
};

}  // namespace quorbly
