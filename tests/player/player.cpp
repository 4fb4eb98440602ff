/*
 * Runs one installation of the game through any number of runs, and turns the steps of a test into
 * frames and pointer input. The driver is built from the options on first use and destroyed by
 * kill, while the data folder, the analytics and the error list stay with the Player, so the next
 * run finds what the last one stored. Waiting goes through waitUntil, which advances the game one
 * frame at a time and throws with a description of the screen when its limit has passed.
 */
#include "player/player.h"

#include <algorithm>
#include <cstdlib>

#include "framework/wallet/currency_controller.h"
#include "gameplay/guides/guide.h"
#include "monetization/ads/ad_manager.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/scroll_view.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

// Goes through all the ancestors, so a node in a list within another list is revealed in both.
void scrollTo(Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* view = above->tryAs<ScrollView>()) view->reveal(node);
    }
}

}  // namespace

Player::Player() {
    // No test looks at edges, and the OpenGL driver loses memory as it unloads, which the leak checker would report.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    options.game.dataFolder = folder_.path();
    // The options hold addresses of members and the log sink captures this, so a Player has to
    // stay where it was constructed.
    options.zone = &utc_;
    options.hostedAnalytics = &analytics;
    options.logSink = [this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    };
}

Driver& Player::game() {
    // What is reached through the driver, such as ctx() and prefs(), ends with it in kill and must
    // be fetched again afterwards.
    return driver_ ? *driver_ : driver_.emplace(options);
}

// A test that needs one of the guides clears its mark after this call, as the extra word test does
// with ExtraCoins.
void Player::hasReached(Position frontier) {
    prefs().setUnlocked(frontier);
    prefs().setActive(frontier);
    for (Key<bool>* seen : {&prefs().isGDPRAppeared, &prefs().isExsitingUser, &prefs().isEasyDialogShown,
                            &prefs().showThemeAvailableDialog, &prefs().IsTempRateUsHide}) {
        seen->set(true);
    }
    for (const Guide::Type guide : Guide::kTypes) Guide::SetDone(ctx(), guide, true);
}

void Player::setCoins(int coins) {
    CurrencyController::SetBalance(ctx(), coins);
}

void Player::arriveHome() {
    waitForScene(CommonConst::HOME_SCENE);
}

void Player::quit() {
    game().quit();
    kill();
}

void Player::kill() {
    // Has to come before the reset, because a call to game() after it would start a new run.
    options.now = game().clock().local();
    driver_.reset();
}

void Player::restart() {
    quit();
    arriveHome();
}

void Player::waitUntil(const std::function<bool()>& condition, double limit) {
    for (int frame = 0; !condition(); ++frame) {
        // The condition is checked before the limit and before a frame is run, so one that already
        // holds costs no game time.
        if (frame >= limit * Driver::kFramesPerSecond) throw DriverError("waited in vain, " + describeScreen());
        game().frames(1);
    }
}

void Player::waitForScene(std::string_view name) {
    constexpr double kFaderSeconds = 0.35;
    waitUntil([&] { return game().scene() == name; });
    game().wait(kFaderSeconds);
}

void Player::waitForDialog(std::string_view name) {
    waitUntil([&] { return game().dialog() == name; });
}

// Two orders are in play. The index counts the interactive nodes with this id in draw order, while
// game().tap counts the buttons with this id that can be reached. With index 2 and the first of
// three covered, place ends as 1.
void Player::tap(std::string_view id, int index) {
    int place = 0;
    waitUntil([&] {
        std::vector<Button*> candidates;
        for (const PlacedNode& placed : game().engine().stage().drawOrder()) {
            if (placed.interactive && placed.node->id() == id) candidates.push_back(placed.node->tryAs<Button>());
        }
        // Too few nodes so far, or a node that is not a Button, means another frame of waiting and
        // not a failure.
        if (index >= std::ssize(candidates) || !candidates[index]) return false;
        scrollTo(*candidates[index]);
        place = 0;
        for (const Driver::Target& target : game().buttons()) {
            // With one of that id covered by a dialog, the first that can be reached is the one that is meant.
            if (target.button->id() == id && (index == 0 || target.button == candidates[index])) return true;
            place += target.button->id() == id ? 1 : 0;
        }
        return false;
    });
    game().tap(id, place);
}

void Player::waitForVideoReady() {
    waitUntil([&] { return isRewardedVideoReady(ctx()); });
}

void Player::watchVideo() {
    tap("sheetConfirm");
}

void Player::closeAd() {
    tap("sheetClose");
}

void Player::waitPastAds(const std::function<bool()>& condition) {
    waitUntil([&] {
        // Ads are dealt with before the condition is asked, once per frame. The condition may
        // itself act on the game, as goOnToPuzzle does with its taps.
        if (game().canTap("sheetClose")) game().tap("sheetClose");
        if (game().dialog() == "NoAds") game().back();
        return condition();
    });
}

void Player::startPuzzle() {
    arriveHome();
    tap("guestButton");
    waitForPuzzle();
}

void Player::waitForPuzzle() {
    constexpr int kFramesToFirstDialog = 4;
    waitUntil([&] { return game().puzzle().value_or(Driver::Puzzle{}).ready; });
    game().frames(kFramesToFirstDialog);
}

void Player::solvePuzzle() {
    waitForPuzzle();
    const Driver::Puzzle puzzle = *game().puzzle();
    // Checked again because a dialog may have opened in the frames that waitForPuzzle adds after
    // the puzzle became ready.
    if (!puzzle.ready) throw DriverError("the wheel takes no input, " + describeScreen());
    for (const std::string& answer : puzzle.answers) {
        if (std::ranges::count(puzzle.found, answer) == 0) game().swipe(answer);
    }
    game().frames(1);
}

bool Player::sees(std::string_view text) {
    // Compares whole texts, so "50" is not seen in "3/50".
    return std::ranges::count(game().texts(), text) > 0;
}

int Player::timesSent(const AnalyticsEvent& event) const {
    return static_cast<int>(std::ranges::count(analytics.events, event));
}

int Player::categories() {
    return game().engine().instance<GameSkeleton_Deserialize>().Total_Categories();
}

std::string Player::describeScreen() {
    std::vector<std::string> ids;
    for (const Driver::Target& target : game().buttons()) ids.push_back(target.button->id());
    return fmt::format("in scene '{}' with dialog '{}', buttons [{}] and texts [{}]", game().scene(), game().dialog(),
                       fmt::join(ids, ", "), fmt::join(game().texts(), " | "));
}

}  // namespace quorbly
