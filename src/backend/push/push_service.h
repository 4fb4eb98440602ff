// Push messages by topic. A device gets each message of its topics once: at once, or when it next connects.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "backend/access/identities.h"
#include "backend/config.h"
#include "platform/services/wire/endpoint.h"

namespace quorbly::backend {

class PushService {
public:
    PushService(const Config& config, Database& database, Identities& identities)
        : config_(config), database_(database), identities_(identities) {}

    /// The client sends {"credential", "subscribe": topic}. It is told {"token"}, then a {"data"} for each message; or
    /// else {"status", "error"}, and the connection ends.
    std::unique_ptr<wire::Conversation> open(wire::Peer& peer);
    /// Stores the message and delivers it at once, on the channels' thread.
    void send(const std::string& topic, const std::map<std::string, std::string>& data);
    /// Stores the message, on any thread; `announce` delivers it.
    void store(const std::string& topic, const std::map<std::string, std::string>& data);
    /// Delivers what has been stored since it last ran, on the channels' thread.
    void announce();

private:
    class Subscriber;

    void subscribe(const std::string& device, const std::string& topic);
    /// The device's messages of the topic that it has not been given yet, which count as given from now on.
    std::vector<std::string> takeNew(const std::string& device, const std::string& topic);

    const Config& config_;
    Database& database_;
    Identities& identities_;
    std::set<Subscriber*> subscribers_;
    /// The topics of the messages stored since `announce` last ran.
    std::set<std::string> news_;
    std::mutex newsMutex_;
};

}  // namespace quorbly::backend
