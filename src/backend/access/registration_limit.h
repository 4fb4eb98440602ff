// How many devices one address may register: enough for a household, too few to make a crowd of players.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "backend/access/refusal_log.h"

namespace quorbly::backend {

class RegistrationLimit {
public:
    RegistrationLimit(const Config& config, RefusalLog& refusals) : config_(config), refusals_(refusals) {}

    /// Counts a registration from the address's network, or refuses it, and logs that, when the network has had its
    /// share of the last hour. An empty address is the game's own backend, inside the game, and is not counted.
    void admit(const std::string& address);

private:
    void forgetOld(Instant now);

    const Config& config_;
    /// Registrations arrive on several threads at once.
    std::mutex mutex_;
    RefusalLog& refusals_;
    std::unordered_map<std::string, std::deque<Instant>> registrations_;  ///< Oldest first, within the last hour.
    std::size_t sizeAfterForgetting_ = 0;
};

}  // namespace quorbly::backend
