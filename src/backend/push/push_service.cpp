#include "backend/push/push_service.h"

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
        try {
            subscribe(wire::decodeObject(message));
        } catch (const Refusal& refusal) {
            peer_.deliver(wire::encode({{"status", refusal.status}, {"error", refusal.what()}}));
            peer_.hangUp();
        } catch (const std::exception& failure) {
            service_.config_.logError(std::string("a push subscription failed: ") + failure.what());
            peer_.hangUp();
        }
    }

    void catchUp(const std::string& topic) {
        if (topics_.contains(topic)) service_.deliverNew(device_, topic, peer_);
    }

private:
    void subscribe(const wire::Json& request) {
        const std::string topic = wire::textAt(request, "subscribe");
        requireTopic(topic);
        if (device_.empty()) device_ = service_.identities_.authenticate(wire::textAt(request, "credential")).device;
        service_.subscribe(device_, topic);
        topics_.insert(topic);
        peer_.deliver(wire::encode({{"token", device_}}));
        catchUp(topic);
    }

    PushService& service_;
    wire::Peer& peer_;
    std::string device_;
    std::set<std::string> topics_;
};

std::unique_ptr<wire::Conversation> PushService::open(wire::Peer& peer) {
    return std::make_unique<Subscriber>(*this, peer);
}

void PushService::send(const std::string& topic, const std::map<std::string, std::string>& data) {
    requireTopic(topic);
    const std::string message = wire::encode({{"data", data}});
    require(message.size() <= kMaxDataBytes, wire::kTooLarge, "the push message is too large");
    database_.transaction([&] {
        database_.run("INSERT INTO push_messages VALUES (NULL, ?, ?, ?)", {topic, unixMs(config_.now()), message});
        database_.run(
            "DELETE FROM push_messages WHERE id IN "
            "(SELECT id FROM push_messages WHERE topic = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            {topic, kKeptPerTopic});
        for (Subscriber* subscriber : subscribers_) subscriber->catchUp(topic);
    });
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

void PushService::deliverNew(const std::string& device, const std::string& topic, wire::Peer& peer) {
    const auto rows = database_.run(
        "SELECT id, data FROM push_messages JOIN subscriptions USING (topic) "
        "WHERE device = ? AND topic = ? AND id > last_id AND sent_ms > ? ORDER BY id",
        {device, topic, unixMs(config_.now() - kMessageLife)});
    if (rows.empty()) return;
    // A message may be a gift of coins, so it is better lost than repeated.
    database_.run("UPDATE subscriptions SET last_id = ? WHERE device = ? AND topic = ?",
                  {rows.back()[0], device, topic});
    for (const auto& row : rows) peer.deliver(row[1]);
}

}  // namespace quorbly::backend
