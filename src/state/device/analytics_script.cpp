/*
 * Hands events and user properties to the analytics back ends and logs each one that a back end
 * refuses; callers are not told.
 */
#include "state/device/analytics_script.h"

namespace quorbly {

void AnalyticsScript::SendEvent(std::string_view eventName, std::string_view parameterName,
                                const TextArgument& parameterValue) {
    // Built once, so both back ends get the same text for the value.
    const AnalyticsEvent event{std::string{eventName}, std::string{parameterName}, parameterValue.text()};
    send(engine_, event);
    send(hosted_, event);
}

void AnalyticsScript::SendUserProperties(std::string_view name, const TextArgument& value) {
    if (!hosted_.setUserProperty(std::string{name}, value.text())) log_.error("Analytics lost the property {}", name);
}

void AnalyticsScript::SendDev(std::string_view parameter, const TextArgument& value) {
    send(engine_, {"Developer", std::string{parameter}, value.text()});
}

// Nothing is sent again after a failure, and the log names the event but not its value.
void AnalyticsScript::send(AnalyticsBackend& backend, const AnalyticsEvent& event) {
    if (!backend.send(event)) log_.error("Analytics lost the event {}", event.name);
}

}  // namespace quorbly
