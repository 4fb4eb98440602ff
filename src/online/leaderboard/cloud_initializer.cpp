/*
 * Queues callers behind a single dependency check and answers later ones from its result.
 */
#include "online/leaderboard/cloud_initializer.h"

#include "platform/services/hosted/hosted_services.h"

namespace quorbly {

void CloudInitializer::Initialize(Callback<DependencyStatus> callback) {
    if (status_) return callback(*status_);
    waiting_.push_back(std::move(callback));
    if (waiting_.size() > 1) return;
    const auto onStatus = [this](DependencyStatus status) {
        // Set before the callbacks run, so one that calls Initialize again is answered at once.
        status_ = status;
        for (const auto& each : std::exchange(waiting_, {})) each(status);
    };
    ctx.services.hosted.checkDependencies({*this, onStatus});
}

}  // namespace quorbly
