// How many files the game may hold open at once, which the system limits per process.
#pragma once

namespace quorbly {

/// The least that the game needs, with its fonts, pictures, sounds, store and connections.
inline constexpr long kFewestOpenFiles = 64;

/// Raises the process's limit of open files to `kFewestOpenFiles` where it is lower and the system allows it. Throws
/// std::runtime_error, with a message for the player, where the system does not: with too few, some file or other would
/// fail to open later, and the game would blame that file.
void allowOpenFiles();

}  // namespace quorbly
