// What a backend is set up with.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace quorbly::backend {

/// On the wall clock: for dates, times of day and the stamps that the server hands out.
using Time = std::chrono::sys_time<std::chrono::milliseconds>;
/// On a clock that nobody sets: for how long something has lasted, or may last.
using Instant = std::chrono::time_point<std::chrono::steady_clock, std::chrono::milliseconds>;

struct Config {
    std::filesystem::path contentFolder;
    std::filesystem::path settingsFile;
    std::filesystem::path databaseFile;  ///< Empty keeps the records in memory.
    std::filesystem::path dictionaryFolder = "/usr/share/wordnet";
    std::filesystem::path glossaryFile;

    std::string operatorToken;  ///< Empty refuses every request to send a push message.
    /// Clients must present each of these that is not empty.
    std::string dictionaryKey;
    std::string gameServerApiKey;
    std::string gameServerSecretKey;

    /// How many devices one address may register in an hour. Zero sets no limit.
    int devicesPerAddressPerHour = 20;
    /// How much of an IPv6 address the limits by address count: a household is commonly given a /64.
    int ipv6PrefixBits = 64;

    std::function<Time()> now = [] { return std::chrono::floor<Time::duration>(std::chrono::system_clock::now()); };
    std::function<Instant()> steadyNow = [] {
        return std::chrono::floor<Instant::duration>(std::chrono::steady_clock::now());
    };
    std::function<void(const std::string&)> logError = [](const std::string&) {};
};

/// Serves what the game ships in its assets, and keeps its records in memory.
inline Config shippedConfig(const std::filesystem::path& assets) {
    return {.contentFolder = assets / "GameData",
            .settingsFile = assets / "server/remote_settings.json",
            .glossaryFile = assets / "server/glossary.txt"};
}

}  // namespace quorbly::backend
