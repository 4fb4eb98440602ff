// A window of its own for a message that the player must see, also when no game window is open.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbly {

/// Waits until the player closes it. Does nothing where there is no display. It is drawn by this process alone, so
/// that nothing of it outlives the game, and it fits the screen, however long the text.
void showMessageWindow(const std::string& title, const std::string& text);

/// Measures a piece of text in pixels.
using MeasureText = std::function<int(std::string_view)>;

/// The text in lines no wider than `width`: broken between words, and a word that is wider alone, such as a long
/// path, after a slash where one fits or else between two characters. The text's own line breaks stay.
std::vector<std::string> wrapText(std::string_view text, int width, const MeasureText& measure);

}  // namespace quorbly
