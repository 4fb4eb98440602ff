/*
 * Answers the game's questions about its device with Linux means: the interface list for the
 * network, desktop entries for installed apps, and small programs for links, launches and
 * notifications. Those programs go through spawn, which does not wait for them and keeps their
 * process ids for later collection. The network state is cached for two seconds between checks.
 */
#include "platform/desktop/device/desktop_device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <SDL_clipboard.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>

#include "platform/desktop/system/programs.h"
#include "platform/engine/core/files.h"

namespace quorbly {
namespace {

constexpr std::chrono::seconds kNetworkCheckPeriod{2};

bool isOnThisMachine(std::string_view server) {
    if (server.empty()) return true;
    if (const std::size_t scheme = server.find("://"); scheme != std::string_view::npos)
        server.remove_prefix(scheme + 3);
    const std::string_view host = server.substr(0, server.find_first_of(":/"));
    return host == "localhost" || host.starts_with("127.") || server.starts_with("[::1]");
}

bool hasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback runs even without a network, so it does not count. An interface without an
        // address gets AF_UNSPEC and is passed over.
        const bool running = (each->ifa_flags & IFF_RUNNING) != 0 && (each->ifa_flags & IFF_LOOPBACK) == 0;
        found = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

std::string environment(const char* variable, std::string fallback) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset.
    return value && *value ? value : std::move(fallback);
}

std::optional<std::filesystem::path> desktopEntry(std::string_view package) {
    // The package becomes part of a path, so it has to be a plain file name. The user's own folder
    // is searched first and wins over the system's.
    if (!isPlainFileName(package)) return std::nullopt;
    std::istringstream folders(environment("XDG_DATA_HOME", environment("HOME", ".") + "/.local/share") + ':' +
                               environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path entry = fmt::format("{}/applications/{}.desktop", folder, package);
        if (std::error_code ignored; std::filesystem::exists(entry, ignored)) return entry;
    }
    return std::nullopt;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string deviceId, std::string_view server)
    : deviceId_(std::move(deviceId)), needsNetwork_(!isOnThisMachine(server)) {}

bool DesktopDevice::reachable() {
    if (!needsNetwork_) return true;
    const auto now = std::chrono::steady_clock::now();
    if (!networkCheckedAt_ || now - *networkCheckedAt_ >= kNetworkCheckPeriod) {
        networkUp_ = hasNetwork();
        networkCheckedAt_ = now;
    }
    return networkUp_;
}

bool DesktopDevice::openUrl(std::string_view url) {
    // xdg-open would take anything else as an option, or as a local file to run.
    const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return known && spawn({"xdg-open", std::string{url}});
}

bool DesktopDevice::isAppInstalled(std::string_view package) const {
    return desktopEntry(package).has_value();
}

bool DesktopDevice::launchApp(std::string_view package) {
    const std::optional<std::filesystem::path> entry = desktopEntry(package);
    return entry && spawn({"gio", "launch", entry->string()});
}

void DesktopDevice::pushNotification(int id) {
    spawn({"notify-send", fmt::format("--replace-id={}", id), "Quorbly", "Your next puzzle is waiting."});
}

bool DesktopDevice::copyToClipboard(std::string_view text) {
    return SDL_SetClipboardText(std::string{text}.c_str()) == 0;
}

bool DesktopDevice::spawn(std::vector<std::string> command) {
    // waitpid with WNOHANG gives 0 for a child still running, which stays in the list. One that
    // has ended is collected here, at the next spawn, and so does not remain a zombie.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    const std::optional<pid_t> child = startProgram(std::move(command));
    if (child) children_.push_back(*child);
    return child.has_value();
}

}  // namespace quorbly
