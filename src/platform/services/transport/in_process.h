// The transports to a backend that lives in this process. Any number of them can share one backend.
#pragma once

#include "platform/services/transport/channel.h"
#include "platform/services/transport/http.h"
#include "platform/services/transport/mailbox.h"
#include "platform/services/wire/endpoint.h"

namespace quorbly {

/// The address of the backend in this process. The top-level domain is one that never resolves.
inline constexpr char kEmbeddedAddress[] = "http://embedded.invalid";

class InProcessHttp final : public Http {
public:
    /// Requests for other addresses go to `outside`, and fail without one.
    explicit InProcessHttp(wire::Endpoint& backend, std::unique_ptr<Http> outside = nullptr)
        : backend_(backend), outside_(std::move(outside)) {}

    void send(HttpRequest request, Callback<HttpResponse> onAnswer) override;
    void pump() override;

private:
    wire::Endpoint& backend_;
    std::unique_ptr<Http> outside_;
    Mailbox mailbox_;
};

class InProcessChannels final : public ChannelTransport {
public:
    explicit InProcessChannels(wire::Endpoint& backend) : backend_(backend) {}

    [[nodiscard]] std::unique_ptr<Channel> open(const std::string& url, ChannelEvents events) override;
    void pump() override;

private:
    wire::Endpoint& backend_;
    Mailbox mailbox_;
};

}  // namespace quorbly
