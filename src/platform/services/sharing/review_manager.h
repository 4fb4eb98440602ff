// The store's in-app review flow: it is requested, and then launched. Here it opens the app's store page.
#pragma once

#include <optional>
#include <string>

namespace quorbly {

class Device;

struct ReviewInfo {
    std::string page;
};

enum class ReviewErrorCode { NoError, ErrorLaunchingFlow };

class ReviewManager {
public:
    ReviewManager(Device& device, std::string storePage) : device_(device), storePage_(std::move(storePage)) {}

    /// Nothing while offline.
    [[nodiscard]] std::optional<ReviewInfo> requestReviewFlow() const;
    [[nodiscard]] ReviewErrorCode launchReviewFlow(const ReviewInfo& info) const;

private:
    Device& device_;
    std::string storePage_;
};

}  // namespace quorbly
