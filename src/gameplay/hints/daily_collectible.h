// The bomb that sits on a hidden cell of the daily puzzle. It steps along its line with each answer found elsewhere,
// and is earned by solving that line before it runs off the end.
#pragma once

#include <string_view>

namespace quorbly {

class MyGrid;
struct Context;

/// Only in an unfinished daily puzzle, with special hints enabled.
bool isCollectibleInPlay(const Context& ctx);
/// Shows the stored item, or else places a new one while today's are not used up.
void SetCollectiveItem(Context& ctx, const MyGrid& grid);

namespace CUtils {
/// One step of the item: after a new answer, or after a hint on the line whose answer is `currentLine`.
void UpdateCollectiveItem(Context& ctx, bool lineHasProp, std::string_view currentLine);
}  // namespace CUtils

}  // namespace quorbly
