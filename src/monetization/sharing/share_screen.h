// Captures the screen for the share dialog.
#pragma once

#include <string_view>

namespace quorbly {

class Component;
struct Context;

/// In the persistent folder.
inline constexpr std::string_view kSharedPicture = "A.png";

namespace CUtils {

/// Replaces the file of that name in the persistent folder with a picture of the screen.
void captureScreenshot(Context& ctx, std::string_view name);
/// Captures the screen, and opens the share dialog a moment later unless `owner` has gone by then. Ignored while
/// another share is under way.
void ShareScreen(Context& ctx, Component& owner);

}  // namespace CUtils
}  // namespace quorbly
