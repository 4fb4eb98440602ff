// Where analytics events go.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quorbly {

struct AnalyticsEvent {
    std::string name;
    std::string parameter;
    std::string value;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Each call answers whether the back end took the record.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    [[nodiscard]] virtual bool send(const AnalyticsEvent& event) = 0;
    [[nodiscard]] virtual bool setUserProperty(const std::string& name, const std::string& value) = 0;
};

/// Keeps everything in memory, for tests.
class RecordingAnalytics final : public AnalyticsBackend {
public:
    bool send(const AnalyticsEvent& event) override {
        events.push_back(event);
        return true;
    }
    bool setUserProperty(const std::string& name, const std::string& value) override {
        properties[name] = value;
        return true;
    }

    std::vector<AnalyticsEvent> events;
    std::map<std::string, std::string> properties;
};

}  // namespace quorbly
