// One player's installation of the game, for scenario tests: it can be started, played, quit, killed and restarted.
#pragma once

#include <functional>
#include <optional>

#include "host/driver/driver.h"
#include "support/temp_folder.h"

namespace quorbly {

class Player {
public:
    Player();

    /// Read at each start. The time zone is UTC unless a test gives another.
    DriverOptions options;
    /// What the hosted analytics have received, over all runs.
    RecordingAnalytics analytics;
    /// The error lines of the log, over all runs.
    std::vector<std::string> errors;

    /// The game, started on first use. No frame has run by then, so a test can set preferences first.
    Driver& game();
    Context& ctx() { return game().context(); }
    Prefs& prefs() { return ctx().prefs; }
    template <class T>
    T* find() {
        return game().engine().find<T>();
    }

    /// Stores the frontier, and marks every one-time notice and guide as seen.
    void hasReached(Position frontier);
    void setCoins(int coins);

    /// Runs the loader, and answers once Home has settled.
    void arriveHome();
    /// Each ends the run. The next use of `game` starts a new one at the same wall-clock time.
    void quit();
    void kill();
    void restart();

    /// Runs frames until the condition holds. Throws when it has not after `limit` seconds of game time.
    void waitUntil(const std::function<bool()>& condition, double limit = 30);
    /// Until that scene is loaded and the fader has gone.
    void waitForScene(std::string_view name);
    /// An empty name waits for no dialog to be open.
    void waitForDialog(std::string_view name);
    /// Waits for the button, scrolling to it if it is in a list, and taps it.
    void tap(std::string_view id, int index = 0);
    /// Waits until a rewarded video is loaded, which it is soon after Home shows and soon after the last one.
    void waitForVideoReady();
    /// Watches the video that is opening to its end, and collects its reward.
    void watchVideo();
    /// Closes the ad that is opening: an interstitial, the promotion, or a video before its end.
    void closeAd();
    /// Runs frames until the condition holds, and closes any interstitial or remove-ads offer on the way.
    void waitPastAds(const std::function<bool()>& condition);

    /// Arrives on Home, presses Play and waits for the frontier puzzle.
    void startPuzzle();
    /// Until the wheel takes input, or a start-up dialog has opened over the loaded puzzle.
    void waitForPuzzle();
    /// Swipes every answer that is still hidden, and answers once the game has seen the last one.
    void solvePuzzle();

    [[nodiscard]] bool sees(std::string_view text);
    [[nodiscard]] int timesSent(const AnalyticsEvent& event) const;
    /// How many categories the content has.
    [[nodiscard]] int categories();
    [[nodiscard]] std::string describeScreen();

private:
    TempFolder folder_;
    ManualClock utc_;
    std::optional<Driver> driver_;
};

}  // namespace quorbly
