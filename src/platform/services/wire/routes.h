// The paths, headers, statuses and size limits that the clients and the backend agree on.
#pragma once

#include <cstddef>

namespace quorbly::wire {

inline constexpr char kContentPath[] = "/orvex/qy/r4/an/";
inline constexpr char kDictionaryPath[] = "/v4/word.json/";
inline constexpr char kSettingsPath[] = "/v1/settings";
inline constexpr char kDevicesPath[] = "/v1/devices";
inline constexpr char kSignInPath[] = "/v1/account/sign-in";
inline constexpr char kSignOutPath[] = "/v1/account/sign-out";
inline constexpr char kReadRecordPath[] = "/v1/records/read";
inline constexpr char kWriteRecordPath[] = "/v1/records/write";
inline constexpr char kRecordRangePath[] = "/v1/records/range";
inline constexpr char kFunctionsPath[] = "/v1/functions/";
inline constexpr char kSendPushPath[] = "/v1/push/send";
inline constexpr char kPushChannelPath[] = "/v1/push";
inline constexpr char kRoomsChannelPath[] = "/v1/rooms";

inline constexpr char kAuthorizationHeader[] = "authorization";
inline constexpr char kBearerPrefix[] = "Bearer ";
inline constexpr char kDictionaryKeyHeader[] = "api_key";

/// The topic to which every installation subscribes.
inline constexpr char kEveryoneTopic[] = "orvex_all";

inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;
inline constexpr std::size_t kMaxMessageBytes = 8 * 1024;  ///< From a client, on a channel.

enum Status {
    kOk = 200,
    kBadRequest = 400,
    kUnauthorized = 401,
    kForbidden = 403,
    kNotFound = 404,
    kConflict = 409,
    kTooLarge = 413,
    kTooManyRequests = 429,
    kServerError = 500,
};

}  // namespace quorbly::wire
