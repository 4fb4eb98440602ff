/*
 * Converts between raw bytes and Base64 with libsodium, trimming each buffer to its real length.
 */
#include "platform/services/storage/base64.h"

#include <sodium.h>

namespace quorbly {

std::string encodeBase64(std::string_view bytes) {
    // The length counts a terminator: 3 bytes need 5, four characters and the zero.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // libsodium's terminator
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.empty()) return std::string{};
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // The null end pointer makes libsodium fail on trailing characters it cannot decode, rather
    // than stop there.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace quorbly
