/*
 * Holds the on state and, when switched on, switches the group's other members off before showing
 * and announcing its own. A tap raises clicked after that.
 */
#include "platform/engine/widgets/toggle.h"

namespace quorbly {

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    if (on && group_) {
        // Loops over a copy, because a listener of changed could call join, and growing the vector
        // would invalidate the iterators.
        for (const Ref<Toggle>& member : std::vector{group_->members_}) {
            if (member && member.get() != this) member->setOn(false);
        }
    }
    showState();
    changed(on);
}

void Toggle::join(ToggleGroup& group) {
    group_ = group;
    group.members_.emplace_back(this);
}

void Toggle::configure(const Attributes& attributes) {
    Button::configure(attributes);
    attributes.read("isOn", on_);
}

void Toggle::onTap() {
    setOn(!on_);
    clicked();
}

void Toggle::showState() {
    if (Node* face = findNode("on")) face->setActive(on_);
    if (Node* face = findNode("off")) face->setActive(!on_);
}

}  // namespace quorbly
