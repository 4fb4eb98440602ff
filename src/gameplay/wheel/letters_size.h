// How large the things on the wheel are for each number of letters, and where the letters stand.
#pragma once

#include <vector>

#include "platform/engine/core/geometry.h"

namespace quorbly {

namespace LettersSize {

/// The side and font size of a letter, on a wheel of that radius.
int GetLetterSize(int letters, float radius);
/// The width of the drawn line, in world units.
float GetLineRadius(int letters);
/// How near the pointer must come to select a letter, in world units.
float GetLatterRadius(int letters);
/// How far inside the wheel's radius the letters stand.
float GetAlphabetRadius(int letters);

}  // namespace LettersSize

/// From the wheel's centre: the first at the top, the others following counter-clockwise.
std::vector<Vec2> letterPlaces(int letters, float radius);

}  // namespace quorbly
