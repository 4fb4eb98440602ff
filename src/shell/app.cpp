/*
 * Wires the engine to the context, lets each part install itself, and loads the start scene. From
 * then on every frame and every pause change ends in a commit of the preference store, and
 * quitting turns a failed commit into a text for the player.
 */
#include "shell/app.h"

#include "features/install.h"
#include "framework/install.h"
#include "gameplay/install.h"
#include "monetization/install.h"
#include "online/install.h"
#include "platform/services/hosted/hosted_services.h"
#include "shell/install.h"
#include "shell/lost_progress.h"

namespace quorbly {

App::App(const EngineHost& host, Services& services, bool developer) : engine_(host), context_(engine_, services) {
    using namespace CommonConst;
    // Set before the installers run, so that they can already read it.
    context_.consts.hasDeveloperSwitch = developer;
    for (const auto install :
         {installFramework, installMonetization, installFeatures, installGameplay, installOnline, installShell}) {
        install(context_);
    }
    engine_.answersDue.connect(context_, [&services] { services.hosted.pump(); });
    engine_.stage().setScenes({START_SCENE, HOME_SCENE, WORLD_SCENE, LEVEL_SCENE, MAIN_SCENE});
    engine_.stage().loadScene(START_SCENE_NO);
}

void App::frame(float seconds) {
    engine_.frame(seconds);
    commit();
}

void App::setPaused(bool paused) {
    engine_.setPaused(paused);
    context_.services.plainStore.save();
    commit();
}

std::optional<std::string> App::quit() {
    // The engine quits first, so that whatever is written to the store on the way out is still
    // covered by the save and commit below.
    engine_.quit();
    KeyValueStore& store = context_.services.plainStore;
    store.save();
    // A failing disk gets one more try, since there will be no next frame.
    const bool saved = commit() || commit();
    context_.services.hosted.finishTransactions();
    if (saved) return std::nullopt;
    return unsavedProgressText(context_.prefs, store.unsavedKeys(), store.failure());
}

// The store logs a failed write itself, and tries it again with the next commit.
bool App::commit() {
    // `frame` and `setPaused` ignore the answer, as a later commit tries again; only `quit` acts
    // on it.
    KeyValueStore& store = context_.services.plainStore;
    if (!store.commit()) {
        context_.events.preferencesFailed(store.failure());
        return false;
    }
    context_.events.preferencesCommitted();
    return true;
}

}  // namespace quorbly
