/*
 * Sets up a sheet as it is created: its buttons and the back key lead to the two virtual handlers,
 * and its panel slides in.
 */
#include "platform/services/sheets/sheet.h"

#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kRise = 90;
constexpr float kRiseSeconds = 0.2F;

Sheet::Sheet(const Placement& placement) : Component(placement) {
    // Both handlers are virtual, so a derived sheet's override is what runs.
    onClick("sheetConfirm", &Sheet::onConfirm);
    onClick("sheetClose", &Sheet::onClose);
    engine().input().cover(node(), {*this, [this] { onClose(); }});
    if (Node* panel = node().findNode("sheetPanel")) tween::moveBy(*panel, {0, kRise}, kRiseSeconds).from();
}

}  // namespace quorbly
