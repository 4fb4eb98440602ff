// The fields of the cloud's progress record. A server key is a type code, "|" and a short name: 3 marks a truth
// value, 9 an integer and 18 a text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/services/storage/encrypted_preference_store.h"

namespace quorbly {

/// Values by their server keys.
using CloudValues = std::map<std::string, PrefValue>;

namespace ProgressRecord {

inline constexpr const char* kWordNumber = "9|wn";
inline constexpr const char* kCoins = "9|cn";
inline constexpr const char* kReferralCoins = "9|rbycn";
inline constexpr const char* kGuestId = "18|muid";

/// Between preference keys and server keys. Each answers nothing for a key that the record does not hold.
std::optional<std::string_view> map_local_to_server(std::string_view localKey);
std::optional<std::string_view> map_server_to_local(std::string_view serverKey);

std::string pathOf(std::string_view userId);
std::string pathOf(std::string_view userId, std::string_view serverKey);

/// A whole number, or the text of one.
std::optional<int> integerOf(const nlohmann::json& value);
std::optional<int> integerAt(const nlohmann::json& record, std::string_view key);

/// The known fields of a record, each as its type. Nothing when any of them is not of its type.
std::optional<CloudValues> decode(const nlohmann::json& record);

}  // namespace ProgressRecord
}  // namespace quorbly
