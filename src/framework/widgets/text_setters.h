// Ways of writing into a text.
#pragma once

#include <string_view>

namespace quorbly {

class Text;
struct Context;

namespace CExtension {

/// Skips the write while the coin counter has a count pending, and clears that mark.
void SetText(Context& ctx, Text& label, std::string_view text);
/// The prefix, then minutes and seconds. Whole hours are dropped.
void SetTimeText(Text& label, std::string_view prefix, int seconds);

}  // namespace CExtension
}  // namespace quorbly
