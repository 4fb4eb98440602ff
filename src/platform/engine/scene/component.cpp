/*
 * Runs a component's callbacks in order and starts its routines. created_, enabled_, alive() and
 * the node's activity together decide running_, and onEnable and onDisable follow its changes.
 */
#include "platform/engine/scene/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/widgets/button.h"

namespace quorbly {
namespace {

Routine runAfter(float delay, std::function<void()> task) {
    co_await seconds(delay);
    task();
}

Routine runEvery(float delay, float interval, std::function<void()> task) {
    // Only the first wait is the delay: 1 and 0.5 give calls at about 1, 1.5 and 2 seconds.
    for (float wait = delay;; wait = interval) {
        co_await seconds(wait);
        task();
    }
}

}  // namespace

Component::Component(const Placement& placement) : node_(placement.node), attributes_(placement.attributes) {}

Stage& Component::stage() const {
    return engine().stage();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshEnabled();
}

RoutineHandle Component::start(Routine routine) {
    if (!alive() || !node_.activeInHierarchy()) return {};
    return engine().scheduler().start(*this, std::move(routine));
}

RoutineHandle Component::after(float delay, std::function<void()> task) {
    return start(runAfter(delay, std::move(task)));
}

RoutineHandle Component::every(float delay, float interval, std::function<void()> task) {
    return start(runEvery(delay, interval, std::move(task)));
}

void Component::connectClick(std::string_view buttonId, std::function<void()> handler) {
    bind<Button>(buttonId).clicked.connect(*this, std::move(handler));
}

void Component::create() {
    if (alive() && !std::exchange(created_, true)) onCreate();
}

void Component::refreshEnabled() {
    const bool running = created_ && enabled_ && alive() && node_.activeInHierarchy();
    // Stored before the callback, so a setEnabled call inside it compares with the new state.
    if (std::exchange(running_, running) == running) return;
    if (running) {
        onEnable();
    } else {
        onDisable();
    }
}

void Component::end() {
    if (!alive()) return;
    // Expiring first makes start() refuse new routines from onDestroy, which runs only if the
    // component was created.
    expire();
    if (created_) onDestroy();
}

}  // namespace quorbly
