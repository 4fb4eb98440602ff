/*
 * Works out folders from the environment, with the system as the fallback. Data and settings go
 * under an absolute XDG variable, and only without one is the home folder looked up, so a missing
 * home does no harm while that variable is set.
 */
#include "platform/desktop/system/folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace quorbly {
namespace {

std::filesystem::path xdgFolder(const char* variable, const char* underHome) {
    // A relative value counts as unset. With /data the answer is /data/quorbly.
    if (const char* set = std::getenv(variable); set && *set == '/') return std::filesystem::path{set} / "quorbly";
    return homeFolder() / underHome / "quorbly";
}

}  // namespace

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    // Without HOME, as under some service managers, the user database knows the home folder.
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it has no figure to suggest.
    std::string buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir == '/') {
        // The name lies in `buffer`, so it has to become a path before this returns.
        return found->pw_dir;
    }
    throw std::runtime_error(
        "HOME is not set, and the user database names no home folder. Set HOME, or start the "
        "game with --data-dir.");
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path assetFolder() {
    // A program in /opt/game/bin finds /opt/game/share/quorbly.
    return programFolder().parent_path() / "share" / "quorbly";
}

std::filesystem::path defaultDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path configFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace quorbly
