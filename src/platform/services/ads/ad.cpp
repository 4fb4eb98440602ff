/*
 * Plays out a load as a timed routine on the host; it ends by raising one of two events, and a new
 * load stops the one before.
 */
#include "platform/services/ads/ad.h"

#include <fmt/ranges.h>

#include "platform/engine/engine.h"
#include "platform/services/device/device.h"

namespace quorbly {

void Ad::load(std::string_view unitId, const AdRequest& request) {
    engine().log().debug("[Ads] Loading {} with {}", unitId, request.extras);
    isLoaded_ = false;
    fetching_.stop();
    fetching_ = host_.start(fetch(!unitId.empty()));
}

Routine Ad::fetch(bool knownUnit) {
    co_await seconds(kLoadSeconds);
    if (knownUnit && device_.reachable()) {
        isLoaded_ = true;
        loaded();
        co_return;
    }
    // Failure is reported 4 seconds after the start: 0.25 and then 3.75.
    co_await seconds(kTimeoutSeconds - kLoadSeconds);
    failedToLoad();
}

}  // namespace quorbly
