/*
 * Reads gift texts and draws the next offer at random from those that differ from the current one.
 */
#include "monetization/offers/offer_rules.h"

#include "state/text/strings.h"

namespace quorbly {

std::optional<GiftText> parseGiftText(std::string_view text) {
    constexpr std::size_t kFields = 3;
    const std::vector<std::string> fields = split(text, "|");
    if (fields.size() < kFields) return std::nullopt;
    return GiftText{fields[0], fields[1], parseInt(fields[2])};
}

int chooseOffer(Random& random, std::span<const std::string> offers, int current) {
    std::vector<int> others;
    for (const std::string& text : offers) {
        const std::optional<GiftText> offer = parseGiftText(text);
        // With `current` 3, amounts 3, 5 and 5 leave {5, 5}; a lone 3 leaves nothing, and 3 is
        // kept.
        if (offer && offer->amount && offer->amount != current) others.push_back(*offer->amount);
    }
    return others.empty() ? current : random.pick(others);
}

}  // namespace quorbly
