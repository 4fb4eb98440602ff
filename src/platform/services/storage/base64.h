// Standard Base64, with padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorbly {

std::string encodeBase64(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace quorbly
