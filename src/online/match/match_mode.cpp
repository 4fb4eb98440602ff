/*
 * Leaving from the gameplay scene only marks the flag for clearing, and the next scene load clears
 * it.
 */
#include "online/match/match_mode.h"

#include "framework/scenes/base_controller.h"

namespace quorbly {

void MatchMode::onCreate() {
    listen(engine().stage().sceneLoaded, [this](const Scene&) {
        // The exchange uses up the mark, and stay() before the load cancels it.
        if (std::exchange(leaving_, false)) consts.MULTIPLAYER_CLICK = false;
    });
}

void MatchMode::leave() {
    leaving_ = isCurrentScene(ctx, CommonConst::GAMEPLAY_SCENE_NO);
    if (!leaving_) consts.MULTIPLAYER_CLICK = false;
}

void MatchMode::stay() {
    leaving_ = false;
    consts.MULTIPLAYER_CLICK = true;
}

}  // namespace quorbly
