/*
 * Builds the backend's clients over one HTTP transport, one channel transport and one device
 * session. The addresses are settled first, because the clients take theirs from the finished
 * configuration. From then on `pump` delivers answers in the frame loop, while
 * `finishTransactions` runs a short loop of its own over HTTP alone.
 */
#include "platform/services/hosted/hosted_services.h"

#include <cctype>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "platform/services/wire/routes.h"

namespace quorbly {
namespace {

// Trims before it tests, so "host//" gives "host", and a lone "/" counts as empty and gives the
// fallback.
std::string addressOr(std::string address, const std::string& fallback) {
    while (address.ends_with('/')) address.pop_back();
    return address.empty() ? fallback : address;
}

HostedConfig withDefaults(HostedConfig config) {
    // Must come first: the three below fall back to the trimmed server address.
    config.serverAddress = addressOr(config.serverAddress, "");
    config.contentAddress = addressOr(config.contentAddress, config.serverAddress);
    config.dictionaryAddress = addressOr(config.dictionaryAddress, config.serverAddress);
    config.functionsAddress = addressOr(config.functionsAddress, config.serverAddress + wire::kFunctionsPath);
    return config;
}

}  // namespace

std::string asPathElement(std::string_view text) {
    std::string result;
    // The character is unsigned because `isalnum` is undefined for negative values. Text beyond
    // ASCII is escaped byte by byte, as a space is: "a b" gives "a%20b".
    for (const unsigned char c : text) result += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    return result;
}

// Members are built in the order the class declares them, so `config_` has to stay ahead of those
// that read it, and `session_` ahead of those that hold it.
HostedServices::HostedServices(HostedConfig config, Http& http, ChannelTransport& channels, KeyValueStore& store,
                               EncryptedPreferenceStore& secrets)
    : config_(withDefaults(std::move(config))),
      http_(http),
      channels_(channels),
      remoteSettings_(http, config_.serverAddress + wire::kSettingsPath, store, config_.shippedSettings),
      session_(http, config_.serverAddress, secrets),
      authentication_(session_, secrets),
      records_(session_),
      functions_(session_, config_.functionsAddress),
      push_(session_, channels),
      gameServer_(channels, config_.serverAddress + wire::kRoomsChannelPath,
                  {config_.gameServerApiKey, config_.gameServerSecretKey}, session_) {
    remoteSettings_.fetch();
}

void HostedServices::pump() {
    // The list is emptied before the calls, so a callback may ask again without disturbing the
    // loop; its answer comes at the next pump.
    for (const auto& onStatus : std::exchange(dependencyChecks_, {})) {
        onStatus(config_.serverAddress.empty() ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
    }
    push_.pump();
    http_.pump();
    channels_.pump();
}

void HostedServices::finishTransactions() {
    using namespace std::chrono_literals;
    constexpr auto kPatience = 2s;
    constexpr auto kPollInterval = 2ms;
    // Counts the time slept, which makes at most 1000 rounds of 2 ms. The condition is tested
    // after each pump, since an answer may end a transaction or start its next attempt.
    for (auto waited = 0ms; records_.transacting() && waited < kPatience; waited += kPollInterval) {
        std::this_thread::sleep_for(kPollInterval);
        http_.pump();
    }
}

std::string HostedServices::contentUrl(std::string_view fileName) const {
    return fmt::format("{}{}{}", config_.contentAddress, wire::kContentPath, fileName);
}

// Only the word is escaped here; `query` goes in as it is, so the caller escapes its values.
HttpRequest HostedServices::definitionsRequest(std::string_view word, std::string_view query) const {
    return {.url = fmt::format("{}{}{}/definitions?{}", config_.dictionaryAddress, wire::kDictionaryPath,
                               asPathElement(word), query),
            .headers = {{wire::kDictionaryKeyHeader, config_.dictionaryKey}}};
}

}  // namespace quorbly
