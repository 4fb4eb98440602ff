/*
 * Keeps at most one guide active and routes its closing, by tap or by timer, through `OnTouch`.
 * The input blocker is up from `Show` until then, unless the overload without arguments lifts it
 * earlier.
 */
#include "gameplay/guides/guide_controller.h"

#include <algorithm>

#include "framework/dialogs/dialog_controller.h"

namespace quorbly {

void GuideController::Show(Guide::Type type, const Guide::OpeningAction& onOpen) {
    Guide* guide = guideOf(type);
    for (Guide* other : guides_) {
        if (other != guide) other->Hide();
    }
    if (!guide) return;

    guideInputBlocker_.setActive(true);
    activeGuide_ = guide;
    // Cancels the auto-hide timer of an earlier guide, which would otherwise close this one too
    // soon.
    stopAllRoutines();
    if (!onOpen) return;
    guide->Show(onOpen);
    events.onGuideShowing();
    if (guide->autoHideAfterTime >= 0) after(guide->autoHideAfterTime, [this] { OnTouch(); });
}

void GuideController::OnTouch() {
    // A tap on a dialog that opened over the guide is not an answer to the guide, which has not been read yet.
    if (!activeGuide_ || isDialogActive(ctx)) return;
    guideInputBlocker_.setActive(false);
    // The pointer is cleared before `Done` runs, so a closing listener already sees no active
    // guide and may show the next one without it being wiped afterwards.
    std::exchange(activeGuide_, nullptr)->Done(events.onGuideClosing);
}

bool GuideController::IsShowing(Guide::Type type) const {
    const Guide* guide = guideOf(type);
    return guide && guide->isShown();
}

void GuideController::SetCompletionAction(const Tracked& owner, std::function<void()> onClose) {
    events.onGuideClosing.clear();
    events.onGuideClosing.connect(owner, std::move(onClose));
}

Guide* GuideController::guideOf(Guide::Type type) const {
    const auto found = std::ranges::find(guides_, type, &Guide::type);
    return found == guides_.end() ? nullptr : *found;
}

}  // namespace quorbly
