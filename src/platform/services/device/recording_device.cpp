/*
 * Records each address opened, but a launch only when the app is installed, so a refused launch
 * leaves no trace.
 */
#include "platform/services/device/recording_device.h"

namespace quorbly {

bool RecordingDevice::openUrl(std::string_view url) {
    openedUrls.emplace_back(url);
    return true;
}

bool RecordingDevice::launchApp(std::string_view package) {
    if (!isAppInstalled(package)) return false;
    launchedApps.emplace_back(package);
    return true;
}

}  // namespace quorbly
