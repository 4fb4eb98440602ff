// Decides whether the home screen asks for an update of the app, or thanks the player for one.
#pragma once

#include <string_view>

namespace quorbly {

struct Context;

/// Both texts are version files: the one inside this app, and the one that the content server announces.
void CheckIfAppUpdate(Context& ctx, std::string_view builtInText, std::string_view webText);

}  // namespace quorbly
