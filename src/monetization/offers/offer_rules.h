// Which product a low balance is offered, and how the texts that name gifts and offers are read.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/engine/core/random.h"

namespace quorbly {

/// A text of three fields between vertical bars: "day|label|amount", or for a special gift "label|message|amount".
struct GiftText {
    std::string first;
    std::string second;
    std::optional<int> amount;  ///< Nothing when the field is not an integer.
};

/// Nothing for a text of fewer than three fields.
std::optional<GiftText> parseGiftText(std::string_view text);

/// The catalogue index of a random entry of `offers`, other than `current` wherever the list allows.
int chooseOffer(Random& random, std::span<const std::string> offers, int current);

}  // namespace quorbly
