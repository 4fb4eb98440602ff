#include "framework/feedback/save_warning.h"

#include <fmt/format.h>

#include "framework/dialogs/dialog_controller.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/scroll_view.h"
#include "state/constants/common_const.h"

namespace quorbly {
namespace {

bool inList(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (dynamic_cast<const ScrollView*>(above)) return true;
    }
    return false;
}

}  // namespace

void SaveWarning::onCreate() {
    // Every frame that fails says so again, and the first that gets through clears it.
    events.preferencesFailed.connect(*this, [this](const std::string& reason) { show(reason); });
    events.preferencesCommitted.connect(*this, [this] { hide(); });
}

void SaveWarning::onUpdate() {
    if (shown_) place();
}

void SaveWarning::show(const std::string& reason) {
    if (shown_ && reason == reason_) return;
    shown_ = true;
    reason_ = reason;
    const std::string text = fmt::format(
        "Progress is not being saved: {}. It is kept while the game stays open, and saved as soon as the "
        "disk takes it.",
        reason);
    for (Text* message : {&message_, &messageAtBottom_, &messageOverDialog_, &messageUnderWheel_})
        message->setText(text);
    place();
}

void SaveWarning::hide() {
    for (Node* banner : {&banner_, &bannerAtBottom_, &bannerOverDialog_, &bannerUnderWheel_}) banner->setActive(false);
    shown_ = false;
    reason_.clear();
}

void SaveWarning::place() {
    Node* chosen = &banner_;
    if (isDialogActive(ctx) || consts.Is_WinDialogOpen) {
        chosen = &bannerOverDialog_;
    } else if (engine().stage().activeScene().buildIndex == CommonConst::GAMEPLAY_SCENE_NO) {
        // The board may fill all from the header down to the wheel, and under the wheel is room for the ad alone.
        chosen = &bannerUnderWheel_;
    } else if (const Under under = whatIsUnder(banner_); under != Under::Nothing) {
        // A list brings its lower rows up from under the banner at the bottom, but not its first one down from under
        // the banner at the top.
        const Under atBottom = whatIsUnder(bannerAtBottom_);
        if (atBottom == Under::Nothing || (atBottom == Under::ListButton && under == Under::ListButton)) {
            chosen = &bannerAtBottom_;
        }
    }
    for (Node* banner : {&banner_, &bannerAtBottom_, &bannerOverDialog_, &bannerUnderWheel_})
        banner->setActive(banner == chosen);
}

SaveWarning::Under SaveWarning::whatIsUnder(Node& banner) {
    banner.setActive(true);
    const Rect area = banner.worldBounds();
    const std::vector<PlacedNode> order = engine().stage().drawOrder();
    Under found = Under::Nothing;
    for (const PlacedNode& placed : order) {
        const auto* button = placed.node->tryAs<Button>();
        // A button as large as the window is a shade that closes what is over it, not one to be read.
        if (!button || !button->interactable() || placed.alpha <= 0 || placed.node->box().bleed) continue;
        const Rect under = placed.clip.intersection(placed.transform.bounds(placed.node->size())).intersection(area);
        if (under.empty()) continue;
        Node* hit = Stage::hit(order, under.center());
        while (hit && hit != placed.node) hit = hit->parent();
        if (!hit) continue;
        if (!inList(*placed.node)) return Under::Button;
        found = Under::ListButton;
    }
    return found;
}

}  // namespace quorbly
