// Questions about the frontier, the furthest unlocked puzzle, and repairs of the figures that describe it.
#pragma once

#include <string_view>

namespace quorbly {

struct Context;

namespace CUtils {

/// Whether the frontier is being played.
bool isLastUnlockedWord(const Context& ctx);

/// Rebuilds a frontier that lies outside the content from the number of completed levels.
void MatchBackupState(Context& ctx);
/// Fills an empty games counter with the frontier's ordinal.
void GetTotalGame(Context& ctx);

bool isWorldComplete(const Context& ctx, int world);
/// Whether the key records that a category is complete.
bool isWorldCompleteKey(std::string_view key);
void SetWorldComplete(Context& ctx, int world);

}  // namespace CUtils
}  // namespace quorbly
