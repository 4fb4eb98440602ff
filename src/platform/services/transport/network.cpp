/*
 * Wraps a real HTTP transport and a real channel transport so that shared conditions can cut,
 * delay or fail their traffic. Outgoing calls check the conditions and go straight to the inner
 * transport. Answers, messages and closing events come back through a delay line, which each pump
 * empties as far as they are due. The conditions are held by reference, so a change takes effect
 * without rebuilding anything.
 */
#include "platform/services/transport/network.h"

#include <deque>
#include <vector>

namespace quorbly {
namespace {

constexpr char kOffline[] = "The network is unreachable";

/// Holds deliveries back for the network's delay, keeping their order.
class DelayLine {
public:
    DelayLine(const NetworkConditions& conditions, const Clock& clock) : conditions_(conditions), clock_(clock) {}

    void post(std::function<void()> delivery) {
        // An undelayed delivery does not depend on the wall clock, which may be set back.
        const UtcTime due = conditions_.delay.count() > 0 ? clock_.utc() + conditions_.delay : UtcTime::min();
        waiting_.push_back({due, std::move(delivery)});
    }

    void deliver() {
        // Counting from the starting size leaves whatever a delivery posts for the next call. Only
        // the front is examined, which keeps the order: if one message waits 200 ms and the delay
        // then drops to zero, the next message still waits behind it.
        for (std::size_t left = waiting_.size(); left > 0 && waiting_.front().due <= clock_.utc(); --left) {
            // Taken out of the queue before it runs, because the delivery may post to this same
            // queue.
            const std::function<void()> delivery = std::move(waiting_.front().delivery);
            waiting_.pop_front();
            delivery();
        }
    }

private:
    struct Waiting {
        UtcTime due;
        std::function<void()> delivery;
    };

    const NetworkConditions& conditions_;
    const Clock& clock_;
    std::deque<Waiting> waiting_;
};

class ConditionedHttp final : public Http, private Tracked {
public:
    ConditionedHttp(std::unique_ptr<Http> inner, const NetworkConditions& conditions, const Clock& clock)
        : inner_(std::move(inner)), conditions_(conditions), line_(conditions, clock) {}

    void send(HttpRequest request, Callback<HttpResponse> onAnswer) override {
        // Every outcome, failures included, takes this path, so onAnswer never runs inside send.
        auto arrive = [this, onAnswer](HttpResponse response) {
            line_.post([this, onAnswer, response = std::move(response)] {
                // Checked again on delivery: an answer still on its way when the network goes down
                // arrives as a failure.
                onAnswer(conditions_.online ? response : HttpResponse{.error = kOffline});
            });
        };
        if (!conditions_.online) return arrive({.error = kOffline});
        if (conditions_.fails && conditions_.fails(request)) return arrive({.error = "The connection was lost"});
        inner_->send(std::move(request), {*this, arrive});
    }

    void pump() override {
        // The inner transport goes first, so that an undelayed answer gets through in the same
        // pump.
        inner_->pump();
        line_.deliver();
    }

private:
    std::unique_ptr<Http> inner_;
    const NetworkConditions& conditions_;
    DelayLine line_;
};

class ConditionedChannel final : public Channel, public Tracked {
public:
    ConditionedChannel(const NetworkConditions& conditions, DelayLine& line, ChannelEvents events)
        : conditions_(conditions), line_(line), events_(std::move(events)) {}

    void connect(ChannelTransport& transport, const std::string& url) {
        // inner_ stays null here, so later sends do nothing and the closing event is the only one.
        if (!conditions_.online) return forward(events_.onClosed, kOffline);
        inner_ = transport.open(url, {{*this, [this](const std::string& text) { forward(events_.onMessage, text); }},
                                      {*this, [this](const std::string& reason) { drop(reason); }}});
    }

    void send(std::string message) override {
        // Dropping clears inner_, so the message is then discarded by the check below.
        if (!conditions_.online) drop(kOffline);
        if (inner_) inner_->send(std::move(message));
    }

    // A null inner_ means that there is no connection left to end, so a second drop posts no
    // second closing event.
    void drop(const std::string& reason) {
        if (!inner_) return;
        // Must come before the reset: the reason may belong to the inner channel's callback, and
        // forward copies it.
        forward(events_.onClosed, reason);
        inner_.reset();
    }

private:
    void forward(const Callback<std::string>& event, const std::string& text) {
        line_.post(Callback<>{*this, [event, text] { event(text); }});
    }

    const NetworkConditions& conditions_;
    DelayLine& line_;
    ChannelEvents events_;
    std::unique_ptr<Channel> inner_;
};

class ConditionedChannels final : public ChannelTransport {
public:
    ConditionedChannels(std::unique_ptr<ChannelTransport> inner, const NetworkConditions& conditions,
                        const Clock& clock)
        : inner_(std::move(inner)), conditions_(conditions), line_(conditions, clock) {}

    std::unique_ptr<Channel> open(const std::string& url, ChannelEvents events) override {
        auto channel = std::make_unique<ConditionedChannel>(conditions_, line_, std::move(events));
        channel->connect(*inner_, url);
        // Forgets channels that their owners have destroyed, so the list does not grow with each
        // reconnection.
        std::erase_if(channels_, [](const auto& each) { return !each; });
        channels_.emplace_back(*channel);
        return channel;
    }

    void pump() override {
        // Dropping before the inner pump keeps new messages out. Those already in the delay line
        // still arrive, ahead of the closing event.
        if (!conditions_.online) dropAll();
        inner_->pump();
        line_.deliver();
    }

private:
    void dropAll() {
        // A dropped channel never reconnects, so the list can be emptied.
        for (const Ref<ConditionedChannel>& channel : std::exchange(channels_, {})) {
            if (channel) channel->drop(kOffline);
        }
    }

    std::unique_ptr<ChannelTransport> inner_;
    const NetworkConditions& conditions_;
    DelayLine line_;
    std::vector<Ref<ConditionedChannel>> channels_;
};

}  // namespace

// Both wrappers keep a reference to conditions_, which is declared before them and therefore
// outlives them.
Network::Network(std::unique_ptr<Http> http, std::unique_ptr<ChannelTransport> channels, const Clock& clock)
    : http_(std::make_unique<ConditionedHttp>(std::move(http), conditions_, clock)),
      channels_(std::make_unique<ConditionedChannels>(std::move(channels), conditions_, clock)) {}

}  // namespace quorbly
