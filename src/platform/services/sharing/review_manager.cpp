#include "platform/services/sharing/review_manager.h"

#include "platform/services/device/device.h"

namespace quorbly {

std::optional<ReviewInfo> ReviewManager::requestReviewFlow() const {
    if (!device_.reachable()) return std::nullopt;
    return ReviewInfo{storePage_};
}

ReviewErrorCode ReviewManager::launchReviewFlow(const ReviewInfo& info) const {
    return device_.openUrl(info.page) ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow;
}

}  // namespace quorbly
