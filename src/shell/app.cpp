#include "shell/app.h"

#include "features/install.h"
#include "framework/install.h"
#include "gameplay/install.h"
#include "monetization/install.h"
#include "online/install.h"
#include "platform/services/hosted/hosted_services.h"
#include "shell/install.h"

namespace quorbly {

App::App(const EngineHost& host, Services& services, bool developer) : engine_(host), context_(engine_, services) {
    using namespace CommonConst;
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

void App::quit() {
    engine_.quit();
    context_.services.plainStore.save();
    commit();
    context_.services.hosted.finishTransactions();
}

// The store reports a failed write itself, and tries it again with the next commit.
void App::commit() {
    if (context_.services.plainStore.commit()) context_.events.preferencesCommitted();
}

}  // namespace quorbly
