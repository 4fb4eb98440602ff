/*
 * Keeps an event's listeners in a sigc++ signal, next to a list that tells which owner each
 * connection belongs to. Listeners are stored without their type; raising the event hands each
 * one's pointer to a visitor, which knows the type and makes the call. The list is created at the
 * first subscription, so an event without listeners costs one null pointer.
 */
#include "platform/engine/core/event.h"

#include <algorithm>
#include <vector>

#include <sigc++/connection.h>
#include <sigc++/signal.h>

namespace quorbly {

struct Subscriptions::List {
    struct Entry {
        const Tracked* owner;
        Lifeline lifeline;
        sigc::connection connection;
    };

    void drop(const auto& ended) {
        for (Entry& entry : entries) {
            // Disconnecting comes first, because erasing a connection object does not end its
            // subscription.
            if (ended(entry)) entry.connection.disconnect();
        }
        std::erase_if(entries, ended);
    }

    sigc::signal<void(const Visit&)> signal;
    std::vector<Entry> entries;
};

Subscriptions::Subscriptions() = default;
Subscriptions::~Subscriptions() = default;

void Subscriptions::add(const Tracked& owner, std::shared_ptr<const void> listener) {
    if (!list_) list_ = std::make_unique<List>();
    // Entries of dead owners are cleared here, so that the list does not grow as owners come and
    // go.
    list_->drop([](const List::Entry& entry) { return !entry.lifeline.alive(); });
    const Callback<const Visit&> slot{owner,
                                      [listener = std::move(listener)](const Visit& visit) { visit(listener.get()); }};
    list_->entries.push_back({&owner, owner.lifeline(), list_->signal.connect(slot)});
}

void Subscriptions::disconnect(const Tracked& owner) {
    if (list_) list_->drop([&](const List::Entry& entry) { return entry.owner == &owner; });
}

void Subscriptions::clear() {
    if (list_) list_->drop([](const List::Entry&) { return true; });
}

bool Subscriptions::hasListeners() const {
    // Dead owners may still be listed until the next add(), so a list with entries is not enough.
    return list_ &&
           std::ranges::any_of(list_->entries, [](const List::Entry& entry) { return entry.lifeline.alive(); });
}

void Subscriptions::forEachListener(const Visit& visit) const {
    if (list_) list_->signal.emit(visit);
}

}  // namespace quorbly
