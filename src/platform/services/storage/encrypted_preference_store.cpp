/*
 * Turns typed values into sealed Base64 texts for the plain store and back. A write passes through
 * serialize, seal and encodeBase64, and a read undoes these in reverse order. Each preference name
 * has its own key, derived from the store's secret. The getters and set all go through lookUp,
 * which keeps opened values in memory and decrypts again only when the plain store's text has
 * changed.
 */
#include "platform/services/storage/encrypted_preference_store.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sodium.h>

#include "platform/services/storage/base64.h"

namespace quorbly {
namespace {

constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// A box is the nonce, then the authentication tag and the encrypted text: 24 + 16 = 40 bytes
// before any content.
constexpr std::size_t kOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;
constexpr std::size_t kIdBytes = 16;
static_assert(std::tuple_size_v<StoreSecret> == crypto_secretbox_KEYBYTES);

// May run repeatedly: sodium_init returns 1 when the library is already initialised, and only a
// negative result is a failure.
void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Hashes the name with the secret as the hash's key. A sealed text moved to another name therefore
// does not open there.
StoreSecret deriveKey(const StoreSecret& secret, std::string_view name) {
    StoreSecret key{};
    crypto_generichash(key.data(), key.size(), bytesOf(name), name.size(), secret.data(), secret.size());
    return key;
}

// The nonce is random for each call and travels in front of the box, because unseal needs the same
// one. The text "i5" makes 42 bytes, which become 56 characters of Base64.
std::string seal(std::string_view text, const StoreSecret& key) {
    std::string box(kOverheadBytes + text.size(), '\0');
    unsigned char* nonce = writableBytesOf(box);
    randombytes_buf(nonce, kNonceBytes);
    crypto_secretbox_easy(nonce + kNonceBytes, bytesOf(text), text.size(), nonce, key.data());
    return encodeBase64(box);
}

std::optional<std::string> unseal(std::string_view sealed, const StoreSecret& key) {
    const std::optional<std::string> box = decodeBase64(sealed);
    // Without this check the subtraction below would wrap around for a short box.
    if (!box || box->size() < kOverheadBytes) return std::nullopt;
    std::string text(box->size() - kOverheadBytes, '\0');
    const unsigned char* nonce = bytesOf(*box);
    // The tag is verified as part of opening, so a changed byte or a wrong key gives nothing
    // instead of garbled text.
    if (crypto_secretbox_open_easy(writableBytesOf(text), nonce + kNonceBytes, box->size() - kNonceBytes, nonce,
                                   key.data()) != 0) {
        return std::nullopt;
    }
    return text;
}

// A value is written as one letter for its type, followed by its text.
std::string serialize(const PrefValue& value) {
    // The order must match the alternatives of PrefValue, since index() picks the letter: the int
    // 5 has index 1 and becomes "i5".
    constexpr std::string_view kTypeLetters = "bids";
    return std::visit([&](const auto& held) { return fmt::format("{}{}", kTypeLetters[value.index()], held); }, value);
}

template <class T>
std::optional<PrefValue> deserializeNumber(std::string_view text) {
    T number{};
    // A number out of range gives nothing instead of wrapping, as 3000000000 does for an int.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return std::nullopt;
    return number;
}

std::optional<PrefValue> deserialize(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string_view body = text.substr(1);
    switch (text.front()) {
        case 'b': return body == "true";
        case 'i': return deserializeNumber<int>(body);
        case 'd': return deserializeNumber<double>(body);
        case 's': return std::string{body};
        default: return std::nullopt;
    }
}

}  // namespace

StoreSecret randomStoreSecret() {
    startSodium();
    StoreSecret secret{};
    randombytes_buf(secret.data(), secret.size());
    return secret;
}

std::string deriveId(const StoreSecret& secret, std::string_view purpose) {
    startSodium();
    // The leading zero byte keeps an id apart from the key of any preference.
    const StoreSecret hash = deriveKey(secret, '\0' + std::string{purpose});
    // Two digits for each of 16 bytes, so an id always has 32 characters.
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + kIdBytes, ""));
}

EncryptedPreferenceStore::EncryptedPreferenceStore(KeyValueStore& plain, const StoreSecret& secret)
    : plain_(plain), secret_(secret) {
    startSodium();
}

// Checks the form only, without a key: valid Base64 that decodes to at least 40 bytes.
bool EncryptedPreferenceStore::looksSealed(std::string_view text) {
    const std::optional<std::string> box = decodeBase64(text);
    return box && box->size() >= kOverheadBytes;
}

bool EncryptedPreferenceStore::opens(std::string_view key, std::string_view sealed) const {
    const std::optional<std::string> text = unseal(sealed, deriveKey(secret_, key));
    return text && deserialize(*text);
}

std::optional<PrefValue> EncryptedPreferenceStore::find(std::string_view key) const {
    const PrefValue* value = lookUp(key);
    if (!value) return std::nullopt;
    return *value;
}

bool EncryptedPreferenceStore::getBool(std::string_view key, bool fallback) const {
    // get_if accepts a null pointer and returns null, so a missing key and a value of another type
    // both end at the fallback.
    const bool* value = std::get_if<bool>(lookUp(key));
    return value ? *value : fallback;
}

// Goes through double, which holds every int exactly. A stored 3.0 reads as 3, while 2.5 or 1e10
// gives the fallback. The range is tested before the cast, which is undefined for a value that
// does not fit.
int EncryptedPreferenceStore::getInt(std::string_view key, int fallback) const {
    const double value = getDouble(key, fallback);
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits && value == std::trunc(value) ? static_cast<int>(value) : fallback;
}

float EncryptedPreferenceStore::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double EncryptedPreferenceStore::getDouble(std::string_view key, double fallback) const {
    const PrefValue* value = lookUp(key);
    if (const int* whole = std::get_if<int>(value)) return *whole;
    if (const double* real = std::get_if<double>(value)) return *real;
    return fallback;
}

std::string EncryptedPreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(lookUp(key));
    return value ? *value : std::string{fallback};
}

void EncryptedPreferenceStore::set(std::string_view key, const PrefValue& value) {
    // A fresh nonce would turn an unchanged value into a write to disk.
    if (const PrefValue* stored = lookUp(key); stored && *stored == value) return;
    std::string sealed = seal(serialize(value), deriveKey(secret_, key));
    plain_.set(key, sealed);
    opened_.insert_or_assign(std::string{key}, Opened{std::move(sealed), value});
}

// Returns null for a missing or damaged value. The pointer leads into opened_ and holds only until
// that key's entry is replaced.
const PrefValue* EncryptedPreferenceStore::lookUp(std::string_view key) const {
    std::optional<std::string> sealed = plain_.get(key);
    if (!sealed) return nullptr;
    auto entry = opened_.find(key);
    // Comparing the sealed texts notices a change made directly in the plain store.
    if (entry == opened_.end() || entry->second.sealed != *sealed) {
        const std::optional<std::string> text = unseal(*sealed, deriveKey(secret_, key));
        Opened opened{std::move(*sealed), text ? deserialize(*text) : std::nullopt};
        entry = opened_.insert_or_assign(std::string{key}, std::move(opened)).first;
        // The failure is cached as an empty value, so rereading the same damaged text does not
        // report it again. A handler set after that first read does not hear of it.
        if (!entry->second.value && reportDamage_) reportDamage_(key);
    }
    const std::optional<PrefValue>& value = entry->second.value;
    return value ? &*value : nullptr;
}

}  // namespace quorbly
