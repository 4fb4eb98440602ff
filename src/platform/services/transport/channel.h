// The two-way message transport under push messages and the game server.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/lifetime.h"

namespace quorbly {

/// One connection. Destroying it closes it after what was sent has gone out, and ends its events.
class Channel {
public:
    virtual ~Channel() = default;

    /// Never blocks. Messages keep their order, and may be sent while the connection is still being made.
    virtual void send(std::string message) = 0;
};

struct ChannelEvents {
    Callback<std::string> onMessage;
    Callback<std::string> onClosed;  ///< The connection failed or ended, and why. It is the last event.
};

class ChannelTransport {
public:
    virtual ~ChannelTransport() = default;

    /// Never blocks. `url` is the server's web address with the channel's path. The transport outlives the channel.
    [[nodiscard]] virtual std::unique_ptr<Channel> open(const std::string& url, ChannelEvents events) = 0;
    /// Delivers the events that have arrived. The app calls it once a frame.
    virtual void pump() = 0;
};

}  // namespace quorbly
