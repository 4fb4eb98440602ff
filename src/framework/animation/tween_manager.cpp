/*
 * Builds the tweens for buttons, cells, dialog panels, fills and the side menu. The recipes start
 * their tweens and return at once, so whatever must happen at the end, such as restoring the scale
 * or destroying a node, hangs on onComplete. The button pulses loop for ever and need DisableTween
 * or another kill to end.
 */
#include "framework/animation/tween_manager.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"

namespace quorbly::TweenManager {
namespace {

constexpr float kPanelSeconds = 0.5F;
constexpr float kCellSeconds = 0.3F;
constexpr float kFillSeconds = 1;
constexpr float kMenuDimming = 0.6F;

// The scale goes back to 1 first, because the yoyo swings between the starting size and `scale`; a
// size left by a killed pulse would otherwise become the resting size.
void pulse(Node& node, float scale, float seconds, Ease ease) {
    node.setScale(1);
    tween::scale(node, scale, seconds).ease(ease).loops(kForever, Loop::Yoyo);
}

// Wraps an action so that the node is at exactly full size before it runs. The node is captured by
// reference, so use the result only on a tween of that same node.
Action atFullSize(Node& node, Action action) {
    return [&node, action = std::move(action)] {
        node.setScale(1);
        if (action) action();
    };
}

// The dimming follows the clock, not the count of updates, so that a slow frame rate dims as much as a fast one.
Tween& slideMenu(Node& menu, Vec2 to, Graphic& background, float dimming) {
    // Ends a slide still under way, so that opening and closing in quick turn don't pull the menu
    // two ways. The new slide starts from where the menu stands.
    tween::kill(menu);
    return tween::sequence(menu)
        .append(tween::move(menu, to, kPanelSeconds))
        .join(tween::fade(background, dimming, kPanelSeconds).ease(Ease::Linear));
}

}  // namespace

void ButtonActiveEffect(Node& node, float scale) {
    tween::kill(node);
    pulse(node, scale, 1, Ease::OutSine);
}

void ButtonStickerEffect(Node& node, float scale, float speed) {
    pulse(node, scale, speed, Ease::OutExpo);
}

// `speed` is the length of each step: with 2, one pass waits 2 seconds, grows for 2 and turns for
// 2, and the next pass plays it backwards.
void ButtonSeasonMissionEffect(Node& node, float scale, float speed) {
    tween::sequence(node)
        .appendInterval(speed)
        .append(tween::scale(node, scale, speed).ease(Ease::OutExpo))
        .append(tween::rotateBy(node, 180, speed))
        .loops(kForever, Loop::Yoyo);
}

void DisableTween(Node& node) {
    tween::kill(node);
    node.setScale(1);
}

void CellShaking(Node& cell) {
    // A cell below full width, such as one halfway through UnFilledCellEffect, is not shaken.
    if (cell.scale().x >= 1) tween::shakeScale(cell, 1, 0.2F).onComplete(atFullSize(cell, {}));
}

void DOScaleTransform(Node& node, float speed, Action action) {
    tween::scale(node, 1, speed).ease(Ease::OutCubic).onComplete(atFullSize(node, std::move(action)));
}

// Seen from the front, half a turn about the upright axis narrows the cell by the cosine of the angle.
void UnFilledCellEffect(Node& cell, Action action) {
    // The width runs from 1 through 0 at 90 degrees to -1 at 180, a mirrored cell. The second loop
    // turns it back, so it ends at 1 after 0.6 seconds.
    const auto turn = [&cell](float degrees) { cell.setScale({std::cos(glm::radians(degrees)), 1}); };
    tween::value(cell, 0, 180, kCellSeconds, turn)
        .ease(Ease::Linear)
        .loops(2, Loop::Yoyo)
        .onComplete(std::move(action));
}

void CellCoinEffect(Node& cell, Action action) {
    tween::scaleBy(cell, 2, kCellSeconds).ease(Ease::OutElastic).loops(2, Loop::Yoyo).onComplete(std::move(action));
}

void FilledCellEffect(Node& cell, Action action) {
    tween::shakeScale(cell, 0.5F, 1).onComplete(atFullSize(cell, std::move(action)));
}

void ShowDialog(Node& panel) {
    // A dialog can be shown again while its last punch still runs, so the panel is reset before a
    // new one starts.
    DisableTween(panel);
    tween::punchScale(panel, 0.1F, kPanelSeconds, 8, 1);
}

void ShowDirect(Node& panel) {
    panel.setActive(true);
}

void HideDialog(Node& panel, Node& root) {
    tween::scale(panel, 0, kPanelSeconds).onComplete([&root] { root.destroy(); });
}

void ZoomInEffect(Node& panel, Node& root, Graphic& image) {
    image.setVisible(true);
    tween::scale(panel, 0, kPanelSeconds).onComplete([&panel] { panel.setActive(false); });
    // The callback changes root as well as the image, hence the tie to root.
    tween::fade(image, 0, kPanelSeconds).ownedBy(root).onComplete([&root, &image] {
        image.setVisible(false);
        root.setActive(false);
    });
}

void ZoomPopUpEffect(Node& panel, Node& root) {
    root.setActive(true);
    panel.setActive(true);
    panel.setScale(1);
    // from() makes 0 the start and the current scale the end, so the panel must be set to 1 first;
    // ZoomInEffect leaves it at 0.
    tween::scale(panel, 0, kPanelSeconds).from().ease(Ease::OutBack);
}

void ImageAlpha(Node& node, float value, float speed) {
    const std::vector<Image*> images = node.all<Image>();
    if (!images.empty()) tween::fade(*images.front(), value, speed);
}

void FillProgressBar(Image& bar, float target) {
    tween::fill(bar, std::min(target, 1.F), kFillSeconds);
}

void FillProgressBarPercentage(Text& text, float value) {
    // 0.456 shows as 46%, and anything above 1 as 100%.
    const long percent = std::lround(std::min(value, 1.F) * 100);
    tween::text(text, fmt::format("<b>{}%</b>", percent), kFillSeconds, "0123456789");
}

void DoFadeImage(Graphic& image, float value, float duration, Ease ease) {
    if (image.activeInHierarchy() && image.visible()) tween::fade(image, value, duration).ease(ease);
}

void DoScaleObject(Node& node, float value, float duration, Ease ease) {
    // A single loop never turns back, so the node stays at `value`.
    DoScaleWithLoop(node, value, duration, ease, 1);
}

void DoScaleWithLoop(Node& node, float value, float duration, Ease ease, int loop, Action action) {
    // The action is dropped too, so a caller can't count on it for an inactive node.
    if (!node.activeInHierarchy()) return;
    tween::scale(node, value, duration).ease(ease).loops(loop, Loop::Yoyo).onComplete(std::move(action));
}

void DoMoveLocalObject(Node& node, Vec2 to, float duration, Ease ease, float delay) {
    if (node.activeInHierarchy()) tween::move(node, to, duration).ease(ease).delay(delay);
}

void ShowMenu(Node& menu, Graphic& background) {
    // Made transparent before it is activated, so that a dimming left from earlier doesn't flash
    // up.
    background.setColorAlpha(0);
    background.setActive(true);
    slideMenu(menu, {0, 0}, background, kMenuDimming);
}

void HideMenu(Node& menu, float targetX, Graphic& background) {
    menu.engine().log().debug("Hide Menu **********");
    // The background is switched off only once its fade has ended, and the menu keeps its height.
    slideMenu(menu, {targetX, menu.position().y}, background, 0).ownedBy(background).onComplete([&background] {
        background.setActive(false);
    });
}

}  // namespace quorbly::TweenManager
