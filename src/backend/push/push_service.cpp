#include "backend/push/push_service.h"

#include <exception>
#include <functional>

#include "backend/refusal.h"
#include "platform/services/wire/json_text.h"

namespace quorbly::backend {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMaxTopicBytes = 64;
constexpr std::size_t kMaxDataBytes = 4096;
constexpr std::int64_t kMaxTopicsPerDevice = 16;
constexpr std::int64_t kKeptPerTopic = 16;
constexpr Time::duration kMessageLife = std::chrono::days(7);
/// A device that is still starting up when a message goes out does not miss it.
constexpr Time::duration kNewcomerGrace = 30s;

std::int64_t unixMs(Time time) {
    return time.time_since_epoch().count();
}

void requireTopic(const std::string& topic) {
    require(!topic.empty() && topic.size() <= kMaxTopicBytes, wire::kBadRequest, "not a topic");
}

}  // namespace

class PushService::Subscriber final : public wire::Conversation {
public:
    Subscriber(PushService& service, wire::Peer& peer) : service_(service), peer_(peer) {
        service_.subscribers_.insert(this);
    }
    ~Subscriber() override { service_.subscribers_.erase(this); }

    void receive(std::string_view message) override {
        answer([&] { subscribe(wire::decodeObject(message)); });
    }

    void catchUp(const std::string& topic) {
        // What is being fetched may be older than this message, which then follows it.
        if (fetching_.contains(topic)) {
            missed_.insert(topic);
        } else if (topics_.contains(topic)) {
            fetch(topic);
        }
    }

private:
    /// What a worker has made of the database for this connection.
    struct Fetched {
        std::string device;
        std::vector<std::string> news;
        std::exception_ptr failure;
    };

    /// Sends what `step` has to say, or its refusal; a connection that fails ends.
    void answer(const std::function<void()>& step) {
        try {
            step();
        } catch (const Refusal& refusal) {
            peer_.deliver(wire::encode({{"status", refusal.status}, {"error", refusal.what()}}));
            peer_.hangUp();
        } catch (const std::exception& failure) {
            service_.config_.logError(std::string("a push subscription failed: ") + failure.what());
            peer_.hangUp();
        }
    }

    void subscribe(const wire::Json& request) {
        const std::string topic = wire::textAt(request, "subscribe");
        requireTopic(topic);
        fetch(topic, [&service = service_, credential = wire::textAt(request, "credential"), topic](Fetched& fetched) {
            if (fetched.device.empty()) fetched.device = service.identities_.authenticate(credential).device;
            service.subscribe(fetched.device, topic);
        });
    }

    /// Takes the topic's news, after `first`, on the peer's worker; only what it fetched comes back to this
    /// connection. Without `first`, the topic is one of the connection's already.
    void fetch(const std::string& topic, std::function<void(Fetched&)> first = nullptr) {
        fetching_.insert(topic);
        auto fetched = std::make_shared<Fetched>(Fetched{.device = device_});
        const bool subscribing = first != nullptr;
        peer_.offload(
            [&service = service_, first = std::move(first), topic, fetched] {
                try {
                    if (first) first(*fetched);
                    fetched->news = service.takeNew(fetched->device, topic);
                } catch (...) {
                    fetched->failure = std::current_exception();
                }
            },
            [this, topic, fetched, subscribing] {
                fetching_.erase(topic);
                const bool missed = missed_.erase(topic) > 0;
                answer([&] {
                    if (fetched->failure) std::rethrow_exception(fetched->failure);
                    if (subscribing) {
                        device_ = fetched->device;
                        topics_.insert(topic);
                        peer_.deliver(wire::encode({{"token", device_}}));
                    }
                    for (const std::string& news : fetched->news) peer_.deliver(news);
                    if (missed) fetch(topic);
                });
            });
    }

    PushService& service_;
    wire::Peer& peer_;
    std::string device_;
    std::set<std::string> topics_;
    /// Topics whose news a worker is fetching, and those of them that have had a message since.
    std::set<std::string> fetching_;
    std::set<std::string> missed_;
};

std::unique_ptr<wire::Conversation> PushService::open(wire::Peer& peer) {
    return std::make_unique<Subscriber>(*this, peer);
}

void PushService::send(const std::string& topic, const std::map<std::string, std::string>& data) {
    store(topic, data);
    announce();
}

void PushService::store(const std::string& topic, const std::map<std::string, std::string>& data) {
    requireTopic(topic);
    const std::string message = wire::encode({{"data", data}});
    require(message.size() <= kMaxDataBytes, wire::kTooLarge, "the push message is too large");
    database_.transaction([&] {
        database_.run("INSERT INTO push_messages VALUES (NULL, ?, ?, ?)", {topic, unixMs(config_.now()), message});
        database_.run(
            "DELETE FROM push_messages WHERE id IN "
            "(SELECT id FROM push_messages WHERE topic = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            {topic, kKeptPerTopic});
    });
    const std::scoped_lock held(newsMutex_);
    news_.insert(topic);
}

void PushService::announce() {
    std::set<std::string> topics;
    {
        const std::scoped_lock held(newsMutex_);
        topics.swap(news_);
    }
    for (const std::string& topic : topics) {
        for (Subscriber* subscriber : subscribers_) subscriber->catchUp(topic);
    }
}

void PushService::subscribe(const std::string& device, const std::string& topic) {
    require(database_.number("SELECT count(*) FROM subscriptions WHERE device = ? AND topic != ?", {device, topic}) <
                kMaxTopicsPerDevice,
            wire::kForbidden, "too many topics");
    database_.run(
        "INSERT OR IGNORE INTO subscriptions "
        "SELECT ?1, ?2, coalesce(max(id), 0) FROM push_messages WHERE topic = ?2 AND sent_ms < ?3",
        {device, topic, unixMs(config_.now() - kNewcomerGrace)});
}

std::vector<std::string> PushService::takeNew(const std::string& device, const std::string& topic) {
    std::vector<std::string> news;
    // One transaction, so that a device's two connections never both take a message.
    database_.transaction([&] {
        const auto rows = database_.run(
            "SELECT id, data FROM push_messages JOIN subscriptions USING (topic) "
            "WHERE device = ? AND topic = ? AND id > last_id AND sent_ms > ? ORDER BY id",
            {device, topic, unixMs(config_.now() - kMessageLife)});
        if (rows.empty()) return;
        // A message may be a gift of coins, so it is better lost than repeated.
        database_.run("UPDATE subscriptions SET last_id = ? WHERE device = ? AND topic = ?",
                      {rows.back()[0], device, topic});
        for (const auto& row : rows) news.push_back(row[1]);
    });
    return news;
}

}  // namespace quorbly::backend
