// Where the game's files are on this machine.
#pragma once

#include <filesystem>

namespace quorbly {

/// The folder of the running program.
std::filesystem::path programFolder();
/// The shipped assets, found beside the program both in a build tree and in an installation.
std::filesystem::path assetFolder();
/// HOME, or else the user's home folder in the user database. Throws std::runtime_error when neither names one.
std::filesystem::path homeFolder();
/// The player's data, under XDG_DATA_HOME.
std::filesystem::path defaultDataFolder();
/// The player's own settings, under XDG_CONFIG_HOME.
std::filesystem::path configFolder();

}  // namespace quorbly
