// Channels as WebSockets, plain or over TLS. A thread of their own does the waiting; events come from the pump.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/transport/channel.h"

namespace quorbly {

class WebSocketChannels final : public ChannelTransport {
public:
    /// Trusts the system's certificate authorities, or those in the PEM file `authorities`.
    explicit WebSocketChannels(std::filesystem::path authorities = {});
    /// Gives closed channels a moment to send their last messages.
    ~WebSocketChannels() override;

    [[nodiscard]] std::unique_ptr<Channel> open(const std::string& url, ChannelEvents events) override;
    void pump() override;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace quorbly
