// The log of one running game.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace quorbly {

class Log {
public:
    enum class Level { Debug, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    /// Writes to standard error.
    Log();
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    /// Switches debug lines on or off, unless `keepEnabled` has pinned them on. Errors are always written.
    void setEnabled(bool enabled) { enabled_ = enabled || pinned_; }
    void keepEnabled() { enabled_ = pinned_ = true; }

    template <class... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const {
        if (enabled_) sink_(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        sink_(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    Sink sink_;
    bool enabled_ = true;
    bool pinned_ = false;
};

}  // namespace quorbly
