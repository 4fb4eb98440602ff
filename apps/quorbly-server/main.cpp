// The backend as a program: content, records, push messages and rooms, over HTTP and WebSocket.
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "backend/backend.h"
#include "backend/server/server.h"
#include "backend/storage/database.h"
#include "backend/storage/folder_lock.h"
#include "platform/desktop/system/folders.h"

namespace {

using namespace quorbly;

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

void report(const std::string& problem) {
    fmt::print(stderr, "quorbly-server: {}\n", problem);
}

backend::Config defaultConfig() {
    backend::Config config = backend::shippedConfig(assetFolder());
    config.operatorToken = secret("QUORBLY_OPERATOR_TOKEN");
    config.dictionaryKey = secret("QUORBLY_DICTIONARY_KEY");
    config.gameServerApiKey = secret("QUORBLY_GAME_API_KEY");
    config.gameServerSecretKey = secret("QUORBLY_GAME_SECRET_KEY");
    config.logError = report;
    return config;
}

void serve(backend::Config config, backend::ServerOptions options, const std::filesystem::path& dataFolder) {
    allowManyConnections();
    const backend::FolderLock lock(dataFolder);
    backend::Backend services(std::move(config));
    services.openDatabase();
    backend::Server server(services, std::move(options));
    server.stopOnSignals();
    fmt::print("Listening on {}\n", server.address());
    std::fflush(stdout);
    server.run();
    if (services.holdsRaces()) report("stopped before every race in progress had ended");
}

}  // namespace

int main(int argc, char** argv) try {
    backend::ServerOptions options;
    backend::Config config = defaultConfig();
    std::filesystem::path dataFolder;
    std::filesystem::path backup;

    CLI::App arguments("The Quorbly server");
    arguments.add_option("--listen", options.listen, "HOST:PORT; port 0 picks a free one")->capture_default_str();
    arguments.add_option("--data-dir", dataFolder, "Where the records are kept")->required();
    arguments.add_option("--content", config.contentFolder, "The content set to publish")
        ->check(CLI::ExistingDirectory);
    arguments.add_option("--settings", config.settingsFile, "The remote settings to publish")->check(CLI::ExistingFile);
    arguments
        .add_option("--devices-per-address", config.devicesPerAddressPerHour,
                    "How many devices one address may register in an hour; 0 sets no limit")
        ->capture_default_str();
    arguments.add_option("--trusted-proxy", options.trustedProxies,
                         "A proxy whose X-Forwarded-For tells the client's address; may be repeated");
    arguments
        .add_option("--stop-limit", options.stopLimit,
                    "How long a stop waits for the races in progress, such as 80s; a second signal stops at once")
        ->capture_default_str();
    arguments.add_option("--backup", backup,
                         "Writes a copy of the records to this file and ends, while a server may go on serving");
    arguments.footer("Sending a push message needs QUORBLY_OPERATOR_TOKEN in the environment.");
    CLI11_PARSE(arguments, argc, argv);

    config.databaseFile = dataFolder / "backend.db";
    if (!backup.empty()) {
        backend::backUpDatabase(config.databaseFile, backup);
        fmt::print("Backed up {} to {}\n", config.databaseFile.string(), backup.string());
        return EXIT_SUCCESS;
    }
    serve(std::move(config), std::move(options), dataFolder);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    report(failure.what());
    return EXIT_FAILURE;
}
