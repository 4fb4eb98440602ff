// The game's animation recipes, so that every screen moves alike.
#pragma once

#include <functional>

#include "platform/engine/flow/tweens.h"

namespace quorbly {

/// An action runs when its recipe ends, unless the node has died by then.
namespace TweenManager {

using Action = std::function<void()>;

// Buttons that want attention.
void ButtonActiveEffect(Node& node, float scale);
void ButtonStickerEffect(Node& node, float scale, float speed);
void ButtonSeasonMissionEffect(Node& node, float scale, float speed);
/// Ends a pulse.
void DisableTween(Node& node);

// Cells.
void CellShaking(Node& cell);
void DOScaleTransform(Node& node, float speed, Action action = {});
void UnFilledCellEffect(Node& cell, Action action = {});
void CellCoinEffect(Node& cell, Action action = {});
void FilledCellEffect(Node& cell, Action action = {});

// Panels. `root` is the node that holds the panel.
void ShowDialog(Node& panel);
void ShowDirect(Node& panel);
void HideDialog(Node& panel, Node& root);
void ZoomInEffect(Node& panel, Node& root, Graphic& image);
void ZoomPopUpEffect(Node& panel, Node& root);

void ImageAlpha(Node& node, float value, float speed);
void FillProgressBar(Image& bar, float target);
void FillProgressBarPercentage(Text& text, float value);

// These do nothing to an inactive node.
void DoFadeImage(Graphic& image, float value, float duration, Ease ease);
void DoScaleObject(Node& node, float value, float duration, Ease ease);
void DoScaleWithLoop(Node& node, float value, float duration, Ease ease, int loop, Action action = {});
void DoMoveLocalObject(Node& node, Vec2 to, float duration, Ease ease, float delay);

// The side menu. Its background is active only while it can be seen.
void ShowMenu(Node& menu, Graphic& background);
void HideMenu(Node& menu, float targetX, Graphic& background);

}  // namespace TweenManager
}  // namespace quorbly
