/*
 * Carries requests and channel messages to a backend by direct calls in the same process. The
 * backend does its work inside send or open, but what it answers is posted to a mailbox and
 * reaches the game only at a later pump. Callers thus see the same order of events as with a
 * remote server.
 */
#include "platform/services/transport/in_process.h"

#include <algorithm>
#include <cctype>

namespace quorbly {
namespace {

/// The path and query of an address of the embedded backend; empty for any other address.
std::string embeddedTarget(std::string_view url) {
    const std::string_view origin = kEmbeddedAddress;
    if (!url.starts_with(origin)) return {};
    url.remove_prefix(origin.size());
    // A longer host name that merely begins with the origin leaves no slash in front, and so
    // counts as another address.
    return url.starts_with('/') ? std::string(url) : std::string();
}

wire::Request toWire(HttpRequest request, std::string target) {
    wire::Request result{std::move(request.method), kEmbeddedAddress, std::move(target), {}, std::move(request.body)};
    for (auto& [name, value] : request.headers) {
        std::string lower = name;
        // The wire request promises lower-case names. Taking unsigned char matters because tolower
        // is undefined for negative values.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        result.headers[lower] = std::move(value);
    }
    return result;
}

class InProcessChannel final : public Channel, private wire::Peer, public Tracked {
public:
    InProcessChannel(wire::Endpoint& backend, std::string_view path, Mailbox& mailbox, ChannelEvents events)
        : mailbox_(mailbox), events_(std::move(events)) {
        conversation_ = backend.open(path, *this);
        // Nothing is served at that path. The closing event goes through the mailbox, so it does
        // not run inside open.
        if (!conversation_) hangUp();
    }

    void send(std::string message) override {
        // An open channel always has a conversation; closed_ is set before it can be null.
        if (!closed_) conversation_->receive(message);
    }

private:
    void deliver(std::string message) override {
        if (closed_) return;
        mailbox_.post(Callback<>{*this, [onMessage = events_.onMessage, message] { onMessage(message); }});
    }

    void hangUp() override {
        // Only the first call posts the closing event, behind the messages delivered earlier.
        if (std::exchange(closed_, true)) return;
        mailbox_.post(Callback<>{*this, [this, onClosed = events_.onClosed] {
                                     // The conversation is destroyed at the pump and not in
                                     // hangUp, since it may itself be the caller.
                                     conversation_.reset();
                                     onClosed("The server closed the connection");
                                 }});
    }

    Mailbox& mailbox_;
    ChannelEvents events_;
    bool closed_ = false;
    // Declared last so that it is destroyed first, while the members used by deliver and hangUp
    // still exist.
    std::unique_ptr<wire::Conversation> conversation_;
};

}  // namespace

void InProcessHttp::send(HttpRequest request, Callback<HttpResponse> onAnswer) {
    std::string target = embeddedTarget(request.url);
    if (target.empty() && outside_) return outside_->send(std::move(request), std::move(onAnswer));

    HttpResponse response{.error = "No route to that address"};
    if (!target.empty()) {
        wire::Response answer = backend_.handle(toWire(std::move(request), std::move(target)));
        // The file is shared with other answers, so it is copied, not moved.
        std::string body = answer.file ? std::string{*answer.file} : std::move(answer.body);
        response = HttpResponse::answered(answer.status, std::move(body));
    }
    mailbox_.post([onAnswer = std::move(onAnswer), response = std::move(response)] { onAnswer(response); });
}

void InProcessHttp::pump() {
    mailbox_.deliver();
    if (outside_) outside_->pump();
}

std::unique_ptr<Channel> InProcessChannels::open(const std::string& url, ChannelEvents events) {
    return std::make_unique<InProcessChannel>(backend_, embeddedTarget(url), mailbox_, std::move(events));
}

void InProcessChannels::pump() {
    // Ticking first lets what the backend sends now arrive in the same pump.
    backend_.tick();
    mailbox_.deliver();
}

}  // namespace quorbly
