// The backend as a program: content, records, push messages and rooms, over HTTP and WebSocket.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include "backend/backend.h"
#include "backend/server/server.h"
#include "backend/storage/database.h"
#include "backend/storage/folder_lock.h"
#include "platform/desktop/system/folders.h"

namespace {

using namespace quorbly;
using std::chrono::milliseconds;

/// A service manager reads it as a stop that cut races short, apart from a start that failed.
constexpr int kStoppedBeforeRacesEnded = 3;

/// Secrets come from the environment, because every user of a machine can read a command line.
std::string secret(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Each player holds two connections, and the usual soft limit is a thousand descriptors.
void allowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Only SIGTERM and SIGINT end the server. A client that hangs up, or a reader of its log that goes away, must not;
/// nor a terminal that closes, nor a stray signal meant for another program.
void ignoreStraySignals() {
    for (const int number : {SIGPIPE, SIGHUP, SIGUSR1, SIGUSR2}) std::signal(number, SIG_IGN);
}

/// One line on standard error, stamped in UTC. A line that cannot be written is dropped: nobody would read it, and
/// the server must go on serving. One call a line keeps the lines of several threads whole.
void logLine(const std::string& line) {
    const auto now = std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    const auto fraction = now.time_since_epoch().count() % 1000;
    const std::string stamped =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z quorbly-server: {}\n", utc.tm_year + 1900,
                    utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, fraction, line);
    std::fputs(stamped.c_str(), stderr);
    std::clearerr(stderr);
}

/// "80s", "1m", "5000ms": the documents write every duration with its unit, and a bare number could mean any.
std::optional<milliseconds> parseDuration(const std::string& text) {
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    if (digits == 0 || digits > 9) return std::nullopt;
    const long long count = std::stoll(text.substr(0, digits));
    const std::string unit = text.substr(digits);
    if (unit == "ms") return milliseconds(count);
    if (unit == "s") return std::chrono::seconds(count);
    if (unit == "m") return std::chrono::minutes(count);
    if (unit == "h") return std::chrono::hours(count);
    return std::nullopt;
}

const CLI::Validator kDuration(
    [](const std::string& text) -> std::string {
        if (parseDuration(text)) return {};
        const bool bare = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        if (bare) return fmt::format("{} has no unit: write it as {}s, or with ms, m or h", text, text);
        return fmt::format("{} is not a duration such as 80s, 5000ms, 2m or 1h", text);
    },
    "DURATION");

const CLI::Validator kCount(
    [](const std::string& text) -> std::string {
        return text.starts_with('-') ? fmt::format("{} is below 0; 0 sets no limit", text) : "";
    },
    "COUNT");

backend::Config defaultConfig() {
    backend::Config config = backend::shippedConfig(assetFolder());
    config.operatorToken = secret("QUORBLY_OPERATOR_TOKEN");
    config.dictionaryKey = secret("QUORBLY_DICTIONARY_KEY");
    config.gameServerApiKey = secret("QUORBLY_GAME_API_KEY");
    config.gameServerSecretKey = secret("QUORBLY_GAME_SECRET_KEY");
    config.logError = logLine;
    return config;
}

/// What an operator checks first in the log: what the server serves, from where, and within which limits.
std::string describeSetUp(const backend::Config& config, const backend::ServerOptions& options,
                          const std::filesystem::path& dataFolder) {
    const std::string devices = config.devicesPerAddressPerHour == 0
                                    ? "no limit on devices an address"
                                    : fmt::format("{} devices an address an hour", config.devicesPerAddressPerHour);
    const std::string proxies = options.trustedProxies.empty()
                                    ? "no trusted proxy"
                                    : fmt::format("trusting {}", fmt::join(options.trustedProxies, ", "));
    return fmt::format(
        "the records in {}, the content in {}, the settings in {}, {}, {}, {} workers for the database, and a stop "
        "limit of {}s",
        dataFolder.string(), config.contentFolder.string(), config.settingsFile.string(), devices, proxies,
        options.workers, std::chrono::duration<double>(options.stopLimit).count());
}

int serve(backend::Config config, backend::ServerOptions options, const std::filesystem::path& dataFolder) {
    allowManyConnections();
    const backend::FolderLock lock(dataFolder);
    const std::string setUp = describeSetUp(config, options, dataFolder);
    backend::Backend services(std::move(config));
    services.openDatabase();
    backend::Server server(services, std::move(options));
    server.stopOnSignals();
    fmt::print("Listening on {}\n", server.address());
    std::fflush(stdout);
    logLine(fmt::format("started on {}, with {}", server.address(), setUp));
    server.run();
    return server.cutShort() ? kStoppedBeforeRacesEnded : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    ignoreStraySignals();
    backend::ServerOptions options;
    options.log = logLine;
    backend::Config config = defaultConfig();
    std::filesystem::path dataFolder;
    std::filesystem::path backup;
    std::string stopLimit = "80s";

    CLI::App arguments("The Quorbly server");
    arguments.add_option("--listen", options.listen, "HOST:PORT; port 0 picks a free one")->capture_default_str();
    arguments.add_option("--data-dir", dataFolder, "Where the records are kept")->required();
    arguments.add_option("--content", config.contentFolder, "The content set to publish")
        ->check(CLI::ExistingDirectory);
    arguments.add_option("--settings", config.settingsFile, "The remote settings to publish")->check(CLI::ExistingFile);
    arguments
        .add_option("--devices-per-address", config.devicesPerAddressPerHour,
                    "How many devices one address may register in an hour; 0 sets no limit")
        ->check(kCount)
        ->capture_default_str();
    arguments
        .add_option("--workers", options.workers,
                    "Threads for the requests that wait on the database, beside the one that relays the races")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    arguments
        .add_option("--ipv6-prefix", config.ipv6PrefixBits,
                    "How many leading bits of an IPv6 address the limits by address count, as one household's network")
        ->capture_default_str()
        ->check(CLI::Range(0, 128));
    arguments
        .add_option("--connections-per-address", options.maxConnectionsPerAddress,
                    "How many connections one address, or IPv6 network, may hold; 0 sets no limit")
        ->check(kCount)
        ->capture_default_str();
    arguments.add_option("--trusted-proxy", options.trustedProxies,
                         "A proxy whose X-Forwarded-For tells the client's address; may be repeated");
    arguments
        .add_option("--stop-limit", stopLimit,
                    "How long a stop waits for the races in progress, with its unit, such as 80s, 5000ms or 2m; a "
                    "second signal stops at once, and a stop cut short exits with status 3")
        ->check(kDuration)
        ->capture_default_str();
    arguments.add_option("--backup", backup,
                         "Writes a copy of the records to this file and ends, while a server may go on serving");
    arguments.footer(
        "The environment holds the secrets: QUORBLY_OPERATOR_TOKEN lets its bearer send push messages, "
        "QUORBLY_DICTIONARY_KEY is asked of every dictionary request, and QUORBLY_GAME_API_KEY and "
        "QUORBLY_GAME_SECRET_KEY of every connection to the rooms. Each that is unset or empty asks nothing, "
        "except the operator's token: without it nobody may send push messages.");
    CLI11_PARSE(arguments, argc, argv);
    options.stopLimit = *parseDuration(stopLimit);

    config.databaseFile = dataFolder / backend::kDatabaseFileName;
    if (!backup.empty()) {
        backend::backUpDatabase(dataFolder, backup);
        fmt::print("Backed up {} to {}\n", config.databaseFile.string(), backup.string());
        return EXIT_SUCCESS;
    }
    return serve(std::move(config), std::move(options), dataFolder);
} catch (const std::exception& failure) {
    logLine(failure.what());
    return EXIT_FAILURE;
}
