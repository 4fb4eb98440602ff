// What a hosted service answers: a value, or why there is none.
#pragma once

#include <string>

namespace quorbly {

template <class T>
struct Answer {
    T value{};
    std::string error;  ///< Empty on success.

    [[nodiscard]] bool ok() const { return error.empty(); }
};

inline constexpr char kUnreadableAnswer[] = "The server's answer is unreadable";

}  // namespace quorbly
