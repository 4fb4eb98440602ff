// The ad network's side of one ad: loading it. The ads are shipped with the game, so nothing leaves the device.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/scene/component.h"

namespace quorbly {

class Device;

struct AdRequest {
    std::map<std::string, std::string> extras;
};

class Ad : public Tracked {
public:
    static constexpr float kLoadSeconds = 0.25F;
    static constexpr float kTimeoutSeconds = 4;

    /// `host` runs the ad's timers, and outlives it.
    Ad(Component& host, Device& device) : host_(host), device_(device) {}

    /// Drops what was loaded or loading. It fails while offline, and for an empty unit id.
    void load(std::string_view unitId, const AdRequest& request);
    [[nodiscard]] bool isLoaded() const { return isLoaded_; }

    Event<> loaded;
    Event<> failedToLoad;

protected:
    /// Uses up the loaded ad; false when there is none.
    bool take() { return std::exchange(isLoaded_, false); }
    [[nodiscard]] Engine& engine() const { return host_.engine(); }

private:
    Routine fetch(bool knownUnit);

    Component& host_;
    Device& device_;
    RoutineHandle fetching_;
    bool isLoaded_ = false;
};

}  // namespace quorbly
