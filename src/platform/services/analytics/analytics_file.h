// An analytics back end that appends a line of JSON per record to a file of bounded size.
#pragma once

#include <cstdint>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/core/clock.h"
#include "platform/services/analytics/analytics_backend.h"

namespace quorbly {

/// A full file becomes "<file>.1", replacing the one before it, so the two never hold more than twice `maxBytes`.
class AnalyticsFile final : public AnalyticsBackend {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;

    AnalyticsFile(std::filesystem::path file, const Clock& clock, std::uintmax_t maxBytes = kDefaultMaxBytes);

    bool send(const AnalyticsEvent& event) override;
    bool setUserProperty(const std::string& name, const std::string& value) override;

private:
    bool append(nlohmann::json record);
    [[nodiscard]] bool makeRoomFor(std::uintmax_t bytes) const;

    std::filesystem::path file_;
    const Clock& clock_;
    std::uintmax_t maxBytes_;
};

}  // namespace quorbly
