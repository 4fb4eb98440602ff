// Lists stored as one text value each. A value that is missing or malformed reads as an empty list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorbly {

class EncryptedPreferenceStore;
class KeyValueStore;

namespace PrefsArrays {

/// Base64 of a type byte and a length byte per item, then "|", then the items. An item over 255 characters stores
/// nothing.
bool SetStringArray(EncryptedPreferenceStore& store, std::string_view key, const std::vector<std::string>& items);
std::vector<std::string> GetStringArray(const EncryptedPreferenceStore& store, std::string_view key);

/// Base64 of a type byte and four little-endian bytes per value. An empty list stores nothing.
bool SetIntArray(EncryptedPreferenceStore& store, std::string_view key, const std::vector<int>& values);
std::vector<int> GetIntArray(const EncryptedPreferenceStore& store, std::string_view key);

/// The items joined by "||", unencrypted. An empty list stores nothing.
bool SetTestArray(KeyValueStore& store, std::string_view key, const std::vector<std::string>& items);
std::vector<std::string> GetTestArray(const KeyValueStore& store, std::string_view key);

}  // namespace PrefsArrays
}  // namespace quorbly
