/*
 * Takes the loader scene from creation to Home. Creation keeps the screen awake and asks for the
 * backend's dependencies; the load routine then settles the new-user flag and the loader prices
 * before it starts the JsonManager. From there callbacks carry control: the finished download
 * leads to the parser, and the parsed data to the scene change.
 */
#include "shell/start/home_controller.h"

#include "framework/scenes/screen_fader.h"
#include "platform/services/hosted/hosted_services.h"
#include "state/prefs/flags.h"
#include "state/readers/puzzle_readers.h"
#include "state/updates/json_manager.h"
#include "state/updates/remote_setting_controller.h"

namespace quorbly {

void HomeController::onCreate() {
    engine().display().neverSleep = true;
    ctx.services.hosted.checkDependencies({*this, [this](DependencyStatus status) {
                                               log.debug("The backend's dependencies {} be resolved.",
                                                         status == DependencyStatus::Available ? "could" : "could not");
                                           }});
    instance<RemoteSettingController>();
}

Routine HomeController::load() {
    co_await waitWhile([this] { return !BG_.activeInHierarchy(); });
    if (CUtils::isFirstWordOfGame(ctx)) prefs.isNewUser.set(true);
    // Reads the flag that may just have been set, so a first run gets 2 coins a puzzle and hints
    // at 50, not 5 and 25.
    consts.setLoaderEconomy(prefs.isNewUser());
    if (prefs.isGameSessionChange() && !prefs.showThemeAvailableDialog()) consts.IsThisUpdateVersion = true;
    // With a JsonManager already present the routine ends here, without a second begin.
    if (find<JsonManager>()) co_return;
    instance<JsonManager>().begin({.createStore = {*this, [this] { events.storeNeeded(); }},
                                   .CompleteJsonDownload = {*this, [this](bool) { CompleteJsonDownload(); }}});
}

void HomeController::CompleteJsonDownload() {
    instance<GameData_Deserialize>().whenParsed(*this, [this] { StartGame(); });
    log.debug("GameData_Deserialize Json Parsing... ");
}

void HomeController::StartGame() {
    consts.IS_Daily_PuzzlePress = false;
    CUtils::LoadScene(ctx, CommonConst::HOME_SCENE_NO, false);
}

void HomeController::SetGameValue() {
    Position position = prefs.unlocked();
    // Category indexes start at 0: with 12 categories, a frontier at category 12 wraps to the
    // first level of category 0.
    if (position.category >= instance<GameSkeleton_Deserialize>().Total_Categories())
        position.category = position.level = 0;
    prefs.setActive(position);
}

}  // namespace quorbly
