// Channels as WebSockets, plain or over TLS. A thread of their own does the waiting; events come from the pump.
#pragma once

#include <memory>

#include "platform/desktop/network/trusted_authorities.h"
#include "platform/engine/core/log.h"
#include "platform/services/transport/channel.h"

namespace quorbly {

class WebSocketChannels final : public ChannelTransport {
public:
    /// Logs each connection that a server's certificate refuses, with the reason, for whoever runs that server.
    explicit WebSocketChannels(
        std::shared_ptr<const TrustedAuthorities> authorities = std::make_shared<TrustedAuthorities>(), Log log = {});
    /// Gives closed channels a moment to send their last messages.
    ~WebSocketChannels() override;

    [[nodiscard]] std::unique_ptr<Channel> open(const std::string& url, ChannelEvents events) override;
    void pump() override;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace quorbly
