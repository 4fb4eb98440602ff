/*
 * Picks the wheel's measures from a table by letter count and spreads the letters evenly on a
 * circle. Only the letter size is scaled with the wheel's radius; line width, selection radius and
 * inset are returned as they stand.
 */
#include "gameplay/wheel/letters_size.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorbly {
namespace {

struct Sizes {
    int letters;
    float letterSize;
    float lineWidth;
    float selectionRadius;
    float inset;
};

constexpr auto kSizes = std::to_array<Sizes>({
    {3, 125, 0.16F, 0.40F, 20},
    {4, 115, 0.15F, 0.35F, 18},
    {5, 105, 0.14F, 0.30F, 16},
    {6, 100, 0.12F, 0.25F, 14},
    {7, 90, 0.10F, 0.25F, 12},
    {8, 85, 0.09F, 0.25F, 10},
});
// Serves the counts outside the table, that is below 3 or above 8.
constexpr Sizes kOtherSizes{0, 80, 0.09F, 0.10F, 10};
/// The wheel radius for which the letter sizes are given.
constexpr float kTableRadius = 140;

const Sizes& sizesFor(int letters) {
    const auto* found = std::ranges::find(kSizes, letters, &Sizes::letters);
    return found == kSizes.end() ? kOtherSizes : *found;
}

}  // namespace

int LettersSize::GetLetterSize(int letters, float radius) {
    // The cast drops the fraction: 4 letters on a radius of 210 give 115 * 1.5 = 172.5, so 172.
    return static_cast<int>(sizesFor(letters).letterSize * (radius / kTableRadius));
}

float LettersSize::GetLineRadius(int letters) {
    return sizesFor(letters).lineWidth;
}

float LettersSize::GetLatterRadius(int letters) {
    return sizesFor(letters).selectionRadius;
}

float LettersSize::GetAlphabetRadius(int letters) {
    return sizesFor(letters).inset;
}

std::vector<Vec2> letterPlaces(int letters, float radius) {
    std::vector<Vec2> places;
    for (int index = 0; index < letters; ++index) {
        // Four letters stand at 90, 180, 270 and 360 degrees. With no letters the loop never runs,
        // so nothing is divided by zero.
        const float angle = glm::radians(90 + static_cast<float>(index) * 360 / static_cast<float>(letters));
        // The sine is negated because y grows downwards. With 4 letters and a radius of 140, each
        // stands 140 - 18 = 122 from the centre.
        places.push_back(Vec2{std::cos(angle), -std::sin(angle)} * (radius - LettersSize::GetAlphabetRadius(letters)));
    }
    return places;
}

}  // namespace quorbly
