/*
 * Runs the start-up as a coroutine that gives up the frame between steps: the readers come first,
 * then the store and the app version check, then the caller's callback, and the search for newer
 * content last. A listener passes changes of the connection on to the downloader meanwhile.
 */
#include "state/updates/json_manager.h"

#include "state/readers/feature_readers.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {

void JsonManager::onCreate() {
    listenWhileEnabled(ctx.internet.OnInternetReachability, [this](bool reachable) {
        log.debug("New Internet Status : {}", TextArgument(reachable).text());
        download_.isInternetOn = reachable;
    });
}

void JsonManager::begin(StartUpSteps steps) {
    steps_ = std::move(steps);
    start(startUp());
}

Routine JsonManager::startUp() {
    co_await endOfFrame();
    download_.isInternetOn = ctx.internet.CheckInternet();
    // Read once before the other steps, so that the callback and the test at the end act on the
    // same answer. When it is true, the routine ends without looking for newer content.
    const bool savedSet = hasUpdatedBefore();

    co_await endOfFrame();
    instance<ConfigController>();
    log.debug("Game_Config Parsing...");

    co_await endOfFrame();
    instance<TodaysWord_Deserialize>();
    log.debug("Todays Puzzle Parse..");

    co_await endOfFrame();
    instance<Puzzle_Deserialize>();
    log.debug("Todays Puzzle Parse..");

    co_await endOfFrame();
    instance<GameSkeleton_Deserialize>();
    log.debug("GameSkeleton Json Parsing...");

    co_await endOfFrame();
    steps_.createStore();
    log.debug("IAP Purchaser parse..");

    co_await endOfFrame();
    download_.checkAppVersion();

    co_await endOfFrame();
    steps_.CompleteJsonDownload(savedSet);

    co_await endOfFrame();
    log.debug("Has Updated Befotr :{}", TextArgument(savedSet).text());
    if (savedSet) co_return;

    co_await nextFrame();
    download_.checkContent();
}

}  // namespace quorbly
