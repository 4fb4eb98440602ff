/*
 * Packs a list into one text for one key and unpacks it again. Each setter builds its whole text
 * before it writes, so a refused list leaves the stored value as it was. The string and int
 * getters both go through payload(), whose check of the type byte makes a list of the other kind
 * read as empty. The test pair uses a plain store and writes no type byte.
 */
#include "state/prefs/prefs_arrays.h"

#include <algorithm>
#include <cstdint>

#include "platform/services/storage/base64.h"
#include "platform/services/storage/encrypted_preference_store.h"
#include "state/text/strings.h"

namespace quorbly::PrefsArrays {
namespace {

constexpr char kIntType = 1;
constexpr char kStringType = 3;
constexpr std::ptrdiff_t kMaxItemLength = 255;
constexpr std::size_t kIntBytes = 4;
constexpr std::string_view kTextSeparator = "||";

/// Lengths count characters, and a character of UTF-8 may take several bytes.
bool startsCharacter(char byte) {
    // Bytes after the first of a UTF-8 character have 10 as their top bits, so "é" (C3 A9) counts
    // once.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

/// Cuts that many characters off the front of `text`; nothing when it has fewer.
std::optional<std::string> takeCharacters(std::string_view& text, int count) {
    std::size_t end = 0;
    for (; count > 0; --count) {
        // Running out of text is a failure, but a count of 0 never gets here and yields an empty
        // string, so empty items survive a round trip.
        if (end == text.size()) return std::nullopt;
        ++end;
        while (end < text.size() && !startsCharacter(text[end])) ++end;
    }
    std::string taken{text.substr(0, end)};
    // The caller's view moves on, so repeated calls walk through the body item by item.
    text.remove_prefix(end);
    return taken;
}

/// The bytes after the type byte; empty when the text is not Base64 or is of another type.
std::string payload(std::string_view base64, char type) {
    const std::optional<std::string> bytes = decodeBase64(base64);
    return bytes && bytes->starts_with(type) ? bytes->substr(1) : std::string{};
}

}  // namespace

bool SetStringArray(EncryptedPreferenceStore& store, std::string_view key, const std::vector<std::string>& items) {
    std::string header{kStringType};
    std::string body;
    for (const std::string& item : items) {
        const auto length = std::ranges::count_if(item, startsCharacter);
        if (length > kMaxItemLength) return false;
        // {"CAT", "é"} gives the header bytes 3, 3, 1 and the body "CATé". A length above 127 may
        // turn negative as a char, which is why the getter casts it back through unsigned char.
        header += static_cast<char>(length);
        body += item;
    }
    // The body stays unencoded and may itself contain a bar. Base64 has none, so the first bar
    // always ends the header.
    store.setString(key, encodeBase64(header) + '|' + body);
    return true;
}

std::vector<std::string> GetStringArray(const EncryptedPreferenceStore& store, std::string_view key) {
    const std::string stored = store.getString(key);
    const std::size_t bar = stored.find('|');
    if (bar == std::string::npos) return {};
    std::string_view body = std::string_view{stored}.substr(bar + 1);
    std::vector<std::string> items;
    for (const char length : payload(stored.substr(0, bar), kStringType)) {
        std::optional<std::string> item = takeCharacters(body, static_cast<unsigned char>(length));
        // A body shorter than its lengths promise discards the whole list, not just the last item.
        if (!item) return {};
        items.push_back(std::move(*item));
    }
    return items;
}

bool SetIntArray(EncryptedPreferenceStore& store, std::string_view key, const std::vector<int>& values) {
    if (values.empty()) return false;
    std::string bytes{kIntType};
    for (const int value : values) {
        for (std::size_t byte = 0; byte < kIntBytes; ++byte) {
            // Going through an unsigned type keeps the shift well defined for negative values. 258
            // becomes the bytes 2, 1, 0, 0.
            bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * byte));
        }
    }
    store.setString(key, encodeBase64(bytes));
    return true;
}

std::vector<int> GetIntArray(const EncryptedPreferenceStore& store, std::string_view key) {
    const std::string bytes = payload(store.getString(key), kIntType);
    // A partial last value marks the text as malformed. An empty payload passes and gives an empty
    // list.
    if (bytes.size() % kIntBytes != 0) return {};
    std::vector<int> values(bytes.size() / kIntBytes);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The values start at zero, so OR can assemble them: 2 | 1 << 8 is 258 again. Without the
        // unsigned cast a byte above 127 could spread its sign over the higher ones.
        values[at / kIntBytes] |= static_cast<unsigned char>(bytes[at]) << (8 * (at % kIntBytes));
    }
    return values;
}

bool SetTestArray(KeyValueStore& store, std::string_view key, const std::vector<std::string>& items) {
    if (items.empty()) return false;
    store.set(key, trimEnd(fmt::format("{}", fmt::join(items, kTextSeparator))));
    return true;
}

std::vector<std::string> GetTestArray(const KeyValueStore& store, std::string_view key) {
    const std::optional<std::string> stored = store.get(key);
    if (!stored) return {};
    return split(*stored, kTextSeparator);
}

}  // namespace quorbly::PrefsArrays
