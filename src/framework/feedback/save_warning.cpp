#include "framework/feedback/save_warning.h"

#include <fmt/format.h>

namespace quorbly {

void SaveWarning::onCreate() {
    banner_.setActive(false);
    // Every frame that fails says so again, and the first that gets through clears it.
    events.preferencesFailed.connect(*this, [this](const std::string& reason) { show(reason); });
    events.preferencesCommitted.connect(*this, [this] { hide(); });
}

void SaveWarning::show(const std::string& reason) {
    if (banner_.activeSelf() && reason == reason_) return;
    reason_ = reason;
    message_.setText(
        fmt::format("Progress is not being saved: {}. It is kept while the game stays open, and saved as soon as the "
                    "disk takes it.",
                    reason));
    banner_.setActive(true);
}

void SaveWarning::hide() {
    if (!banner_.activeSelf()) return;
    banner_.setActive(false);
    reason_.clear();
}

}  // namespace quorbly
