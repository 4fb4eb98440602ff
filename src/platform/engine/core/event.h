// A multicast event whose subscriptions end with their owners.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/core/lifetime.h"

namespace quorbly {

/// The part of an event that does not depend on its arguments, which keeps the signal library out of every header.
class Subscriptions {
public:
    Subscriptions();
    ~Subscriptions();

    /// Ends every subscription of that owner.
    void disconnect(const Tracked& owner);
    void clear();
    [[nodiscard]] bool hasListeners() const;

protected:
    using Visit = std::function<void(const void* listener)>;

    void add(const Tracked& owner, std::shared_ptr<const void> listener);
    void forEachListener(const Visit& visit) const;

private:
    struct List;
    std::unique_ptr<List> list_;
};

/// Listeners run in the order in which they subscribed. One may subscribe, unsubscribe or die while the event is
/// being raised.
template <class... Args>
class Event : public Subscriptions {
public:
    using Listener = std::function<void(Args...)>;

    void connect(const Tracked& owner, Listener listener) {
        add(owner, std::make_shared<Listener>(std::move(listener)));
    }

    void operator()(Args... args) const {
        forEachListener([&](const void* listener) { (*static_cast<const Listener*>(listener))(args...); });
    }
};

}  // namespace quorbly
