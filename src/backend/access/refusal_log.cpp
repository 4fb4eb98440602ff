/*
 * Gives each network at most one line a minute. `refused` and `flush` share the table under one
 * mutex: the first counts and logs at once where it may, the second writes out what has gathered.
 * Unless `flush` is called regularly, counts wait for the network's next refusal and quiet
 * networks are never forgotten.
 */
#include "backend/access/refusal_log.h"

#include <utility>

#include <fmt/format.h>

namespace quorbly::backend {
namespace {

constexpr std::chrono::minutes kLogInterval{1};

}  // namespace

void RefusalLog::refused(const std::string& network, const std::string& what) {
    const std::lock_guard lock(mutex_);
    const Instant now = config_.steadyNow();
    const auto [found, isNew] = networks_.try_emplace(network);
    Network& entry = found->second;
    entry.unlogged[what] += 1;
    // A new entry has no time of a last line yet, so `isNew` is tested before `logged` is read.
    if (!isNew && now - entry.logged < kLogInterval) return;
    log(network, std::exchange(entry.unlogged, {}), "");
    entry.logged = now;
}

void RefusalLog::flush() {
    const std::lock_guard lock(mutex_);
    const Instant now = config_.steadyNow();
    for (auto entry = networks_.begin(); entry != networks_.end();) {
        Network& network = entry->second;
        if (now - network.logged < kLogInterval) {
            ++entry;
        } else if (network.unlogged.empty()) {
            // A network is dropped only after a full minute without a refusal, so forgetting it
            // cannot bring its next line too early.
            entry = networks_.erase(entry);
        } else {
            log(entry->first, std::exchange(network.unlogged, {}), " in the last minute");
            network.logged = now;
            ++entry;
        }
    }
}

// Called with the mutex held, so it must not lock it again.
void RefusalLog::log(const std::string& network, const std::map<std::string, int>& counts, const char* since) {
    std::string list;
    for (const auto& [what, count] : counts) list += fmt::format(", {} {}", what, count);
    config_.logError(fmt::format("the limits by address refused {}{}{}", network, list, since));
}

}  // namespace quorbly::backend
