/*
 * Writes and reads the two kinds of chat message as JSON, with one parser for both, so absent keys
 * keep their defaults.
 */
#include "online/match/match_messages.h"

#include <limits>

#include "platform/services/wire/json_text.h"

namespace quorbly {

std::string scoreMessage(const JsonData& data) {
    const nlohmann::ordered_json message{
        {"result", data.result}, {"score", data.score}, {"ts", data.ts}, {"GameOver", data.GameOver}};
    return message.dump();
}

std::string endMessage(std::string_view sendersResult) {
    return wire::encode({{"endResult", sendersResult}});
}

std::optional<ReceivedMessage> parseMatchMessage(std::string_view text) {
    const wire::Json json = wire::decodeObject(text);
    if (json.is_null()) return std::nullopt;
    ReceivedMessage message;
    if (const auto score = json.find("score"); score != json.end()) {
        // Compared as a double before narrowing, so 2147483648 is refused instead of overflowing
        // the int. Negative and fractional scores are refused too.
        if (!score->is_number_unsigned() || score->get<double>() > std::numeric_limits<int>::max()) return std::nullopt;
        message.score = score->get<int>();
    }
    try {
        // A missing key gives the default, but one of the wrong kind throws type_error, which
        // rejects the whole message.
        message.ts = json.value("ts", 0.0);
        message.GameOver = json.value("GameOver", false);
        message.endResult = json.value("endResult", "");
    } catch (const wire::Json::type_error&) {
        return std::nullopt;
    }
    return message;
}

}  // namespace quorbly
