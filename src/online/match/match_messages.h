// What two racing players say to each other by private chat.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorbly {

inline constexpr const char* kWon = "Won";
inline constexpr const char* kLose = "Lose";

/// The score message.
struct JsonData {
    std::string result;     ///< "Won" when the sender's board is complete.
    int score = 0;          ///< The sender's running total of cells.
    double ts = 0;          ///< When the sender last scored, in milliseconds; 0 before the first time.
    bool GameOver = false;  ///< The sender's board is complete or its time is up.
};

/// Either kind of message, as it is read.
struct ReceivedMessage {
    std::optional<int> score;
    double ts = 0;
    bool GameOver = false;
    std::string endResult;  ///< The sender's own result.
};

std::string scoreMessage(const JsonData& data);
std::string endMessage(std::string_view sendersResult);
/// Nothing unless the text is a JSON object whose known keys have values of the right kind.
std::optional<ReceivedMessage> parseMatchMessage(std::string_view text);

}  // namespace quorbly
