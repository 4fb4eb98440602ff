// Tells the operator what the limits by address turn away, without letting a flood of refusals flood the log.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "backend/config.h"

namespace quorbly::backend {

class RefusalLog {
public:
    explicit RefusalLog(const Config& config) : config_(config) {}

    /// The first refusal of a network that has had none logged for a minute is logged at once; those that follow within
    /// the minute are counted, and `flush` logs their count once the minute is over. `what` is what was refused, such
    /// as "registrations".
    void refused(const std::string& network, const std::string& what);
    /// Logs the counts whose minute is over, and forgets the networks that have been turned away no more.
    void flush();

private:
    struct Network {
        Instant logged;                       ///< When its last line was written.
        std::map<std::string, int> unlogged;  ///< By what was refused.
    };

    void log(const std::string& network, const std::map<std::string, int>& counts, const char* since);

    const Config& config_;
    /// Registrations are refused on the threads that answer requests, connections on the one that relays.
    std::mutex mutex_;
    std::map<std::string, Network> networks_;
};

}  // namespace quorbly::backend
