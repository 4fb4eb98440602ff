// Typed values, each encrypted and kept under its own name in a plain store.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/storage/key_value_store.h"
#include "platform/services/storage/string_map.h"

namespace quorbly {

using PrefValue = std::variant<bool, int, double, std::string>;

/// The random secret of one installation, from which the key of each preference is derived.
using StoreSecret = std::array<unsigned char, 32>;

StoreSecret randomStoreSecret();
/// A stable id in hexadecimal that tells nothing about the secret. Each purpose gives another.
std::string deriveId(const StoreSecret& secret, std::string_view purpose);

/// A value that is missing, damaged or of another type reads as the fallback. Numbers convert where nothing is lost.
/// A damaged one is also reported, since its fallback would soon be written over it.
class EncryptedPreferenceStore {
public:
    EncryptedPreferenceStore(KeyValueStore& plain, const StoreSecret& secret);

    /// Whether a text has the form of an encrypted value, which a value of the plain store does not.
    [[nodiscard]] static bool looksSealed(std::string_view text);
    /// Whether `sealed`, stored under `key`, opens under this store's secret to a value of a known type.
    [[nodiscard]] bool opens(std::string_view key, std::string_view sealed) const;
    /// Called once for each key whose stored value is found not to open, before anything can replace it.
    void reportDamageTo(std::function<void(std::string_view key)> report) { reportDamage_ = std::move(report); }

    [[nodiscard]] std::optional<PrefValue> find(std::string_view key) const;
    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] double getDouble(std::string_view key, double fallback = 0) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void set(std::string_view key, const PrefValue& value);
    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, double{value}); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string{value}); }

    [[nodiscard]] bool has(std::string_view key) const { return plain_.has(key); }
    void erase(std::string_view key) { plain_.erase(key); }
    /// Clears the plain store, unencrypted keys included.
    void clear() { plain_.clear(); }
    void save() { plain_.save(); }

private:
    /// An entry counts only while the plain store still holds its `sealed` text, so nothing ever has to expire it.
    struct Opened {
        std::string sealed;
        std::optional<PrefValue> value;
    };

    [[nodiscard]] const PrefValue* lookUp(std::string_view key) const;

    KeyValueStore& plain_;
    StoreSecret secret_;
    mutable StringMap<Opened> opened_;
    std::function<void(std::string_view)> reportDamage_;
};

}  // namespace quorbly
