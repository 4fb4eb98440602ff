#include "platform/desktop/system/folders.h"

#include <cstdlib>

namespace quorbly {
namespace {

std::filesystem::path xdgFolder(const char* variable, const char* underHome) {
    if (const char* set = std::getenv(variable); set && *set == '/') return std::filesystem::path{set} / "quorbly";
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / underHome / "quorbly";
}

}  // namespace

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path assetFolder() {
    return programFolder().parent_path() / "share" / "quorbly";
}

std::filesystem::path defaultDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path configFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace quorbly
