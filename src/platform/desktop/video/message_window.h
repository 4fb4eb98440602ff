// A window of its own for a message that the player must see, also when no game window is open.
#pragma once

#include <string>

namespace quorbly {

/// Waits until the player closes it. Does nothing where there is no display.
void showMessageWindow(const std::string& title, const std::string& text);

}  // namespace quorbly
