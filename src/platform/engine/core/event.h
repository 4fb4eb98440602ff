// A multicast event whose subscriptions end with their owners.
#pragma once

#include <algorithm>
#include <vector>

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include "platform/engine/core/lifetime.h"

namespace quorbly {

/// Listeners run in the order in which they subscribed. One may subscribe, unsubscribe or die while the event is
/// being raised.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void connect(const Tracked& owner, std::function<void(Args...)> listener) {
        drop([](const Subscription& subscription) { return !subscription.lifeline.alive(); });
        subscriptions_.push_back(
            {&owner, owner.lifeline(), signal_.connect(Callback<Args...>{owner, std::move(listener)})});
    }

    /// Ends every subscription of that owner.
    void disconnect(const Tracked& owner) {
        drop([&](const Subscription& subscription) { return subscription.owner == &owner; });
    }

    void clear() {
        drop([](const Subscription&) { return true; });
    }

    [[nodiscard]] bool hasListeners() const {
        return std::ranges::any_of(subscriptions_, [](const Subscription& each) { return each.lifeline.alive(); });
    }

    void operator()(Args... args) const { signal_.emit(args...); }

private:
    struct Subscription {
        const Tracked* owner;
        Lifeline lifeline;
        sigc::connection connection;
    };

    void drop(const auto& ended) {
        for (Subscription& subscription : subscriptions_) {
            if (ended(subscription)) subscription.connection.disconnect();
        }
        std::erase_if(subscriptions_, ended);
    }

    sigc::signal<void(Args...)> signal_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace quorbly
