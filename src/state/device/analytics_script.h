// The one way in which the game reports what the player does.
#pragma once

#include <string>

#include "platform/engine/core/log.h"
#include "platform/services/analytics/analytics_backend.h"
#include "state/text/format_text.h"

namespace quorbly {

/// A back end that fails is logged, and never keeps the record from the other.
class AnalyticsScript {
public:
    AnalyticsScript(AnalyticsBackend& engine, AnalyticsBackend& hosted, const Log& log)
        : engine_(engine), hosted_(hosted), log_(log) {}

    /// Goes to both back ends.
    void SendEvent(std::string_view eventName, std::string_view parameterName, const TextArgument& parameterValue);
    /// Goes to the hosted back end only.
    void SendUserProperties(std::string_view name, const TextArgument& value);
    /// Goes to the engine's back end only.
    void SendDev(std::string_view parameter, const TextArgument& value);

private:
    void send(AnalyticsBackend& backend, const AnalyticsEvent& event);

    AnalyticsBackend& engine_;
    AnalyticsBackend& hosted_;
    const Log& log_;
};

}  // namespace quorbly
