/*
 * Steps all the players of an arena together: each frame moves the shared clock on once and then
 * runs one frame of every game in turn, so none gets ahead of the others.
 */
#include "race/racer.h"

#include "platform/desktop/system/folders.h"

namespace quorbly {

// Called while the backend member is being initialized, so the clock must stay declared before it
// in the class.
backend::Config Arena::backendConfig() {
    clock.set(DriverOptions{}.now);
    return embeddedBackendConfig(assetFolder(), clock);
}

Racer& Arena::addRacer(const std::string& server) {
    Racer& racer = racers.emplace_back();
    // The size already counts this racer, so the seeds run 1, 2 and so on, and no two players
    // share one.
    racer.options.game.seed = racers.size();
    racer.options.game.server = server;
    racer.options.game.sharedBackend = server.empty() ? &backend : nullptr;
    racer.getReady();
    return racer;
}

void Arena::frame() {
    clock.advance(std::chrono::microseconds{std::micro::den / Driver::kFramesPerSecond});
    for (Racer& racer : racers) racer.game().frames(1);
}

void Arena::runUntil(const std::function<bool()>& condition, double limit) {
    for (int frames = 0; !condition() && frames < limit * Driver::kFramesPerSecond; ++frames) frame();
    // This throws, with a description of the screen, when the condition still does not hold.
    racers.front().waitUntil(condition, 0);
}

void Arena::run(double seconds) {
    for (int frames = 0; frames < seconds * Driver::kFramesPerSecond; ++frames) frame();
}

void Arena::startRace() {
    for (Racer& racer : racers) racer.search();
    runUntil([&] { return everyone(&Racer::isRacing); });
}

bool Arena::everyone(bool (Racer::*holds)()) {
    return std::ranges::all_of(racers, holds);
}

}  // namespace quorbly
