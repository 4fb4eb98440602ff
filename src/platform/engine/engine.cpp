/*
 * Moves the game one frame at a time in a fixed order, and passes focus, pause and quit on to the
 * stage only when they change.
 */
#include "platform/engine/engine.h"

#include "platform/engine/widgets/toggle.h"

namespace quorbly {

// The inverted seed gives effects a sequence of their own that the same seed still repeats.
Engine::Engine(const EngineHost& host)
    : log_(host.log),
      clock_(host.clock),
      fonts_(host.fonts),
      random_(host.seed),
      effectsRandom_(~host.seed),
      resources_(host.assetFolder) {
    classes_.add<ToggleGroup>("ToggleGroup");
}

void Engine::frame(float seconds) {
    deltaTime_ = seconds;
    time_ += seconds;
    // Comes first, so that waits begun during this frame count from its time.
    scheduler_.beginFrame(time_);
    input_.beginFrame();
    answersDue();
    stage_.update(seconds);
    scheduler_.resumeDue();
    tweener_.advance(seconds);
    // Follows updates, routines and tweens to take in their changes; end-of-frame routines then
    // find the layout done.
    stage_.layOut();
    scheduler_.resumeAtEndOfFrame();
    stage_.endFrame();
}

const DrawList& Engine::draw() {
    stage_.paint(drawList_);
    return drawList_;
}

void Engine::setFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) stage_.notifyFocus(focused);
}

void Engine::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    setFocused(!paused);
    stage_.notifyPause(paused);
}

void Engine::quit() {
    if (!std::exchange(quitting_, true)) stage_.quit();
}

}  // namespace quorbly
