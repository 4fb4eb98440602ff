/*
 * Runs countdowns, timed actions and device links against a clock that the tests set themselves.
 * Starts are kept as text in the plain store, where a test can read or plant them, and a new timer
 * with the same name carries on from there. The last tests read from the recording device what was
 * opened or launched.
 */
#include "state/device/links.h"
#include "state/game_component.h"
#include "state/prefs/flags.h"
#include "state/time/action_timers.h"
#include "state/time/kx_timer.h"
#include "state_fixture.h"

namespace quorbly {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

constexpr local_days kDay{2026y / 12 / 23};

struct Timers : StateTest {
    // The body runs after run and owner are built, so the game has already started when the clock
    // is set.
    Timers() { run.clock.set(kDay + 10h); }

    GameRun run{*this};
    Component& owner = run.engine.instance<GameComponent>();
};

TEST_F(Timers, ACountdownResumesFromItsStoredStartUntilMidnight) {
    KxTimer(owner, "T", 3600).SaveTime();
    EXPECT_EQ(plain.get("currentTimeStamp_T"), "10:00:00");

    // With 3600 s from 10:00:00, 20 minutes later 40 are left, and at 11:00:01 none. The stored
    // start has no date, so at 00:05 the next day it lies ahead of the clock, and that counts as
    // run out.
    const std::pair<LocalTime, const char*> cases[] = {
        {kDay + 10h + 20min, "00:40:00"}, {kDay + 11h + 1s, "00:00:00"}, {kDay + 24h + 5min, "00:00:00"}};
    for (const auto& [now, shown] : cases) {
        run.clock.set(now);
        KxTimer timer(owner, "T", 3600);
        timer.StartTimer();
        EXPECT_EQ(timer.GetTime(), shown);
        EXPECT_EQ(timer.isTimerStart(), now < kDay + 11h);
    }
}

TEST_F(Timers, ACountdownTicksOnceASecondAndThenForgetsItsStart) {
    // This timer is destroyed while running; its ticks must not reach the next one of the same
    // name.
    auto replaced = std::make_unique<KxTimer>(owner, "T", 1);
    replaced->SaveTime();
    replaced->StartTimer();
    replaced.reset();

    KxTimer timer(owner, "T", 5);
    timer.StartTimer();
    // A second start must not double the ticking: after 3.5 s three ticks have gone, and 5 - 3 =
    // 2.
    timer.StartTimer();
    run.wait(3.5);
    EXPECT_EQ(timer.GetTime(), "00:00:02");
    EXPECT_TRUE(timer.isDataSave());
    run.wait(3);
    EXPECT_FALSE(timer.isTimerStart());
    EXPECT_FALSE(timer.isDataSave());
}

TEST_F(Timers, AStartThatIsMissingOrDoesNotParseIsNotRunning) {
    run.clock.set(kDay + 1h + 30min);
    KxTimer timer(owner, "T", 3600);
    EXPECT_FALSE(timer.CheckTimer());
    // Read loosely as 01:02, this would be 28 minutes ago and the timer would be running.
    plain.set("currentTimeStamp_T", "01:2");
    EXPECT_FALSE(timer.isDataSave());
    EXPECT_FALSE(timer.CheckTimer());
    EXPECT_EQ(CUtils::GetTimeSpan(run.ctx, "yesterday", false), std::nullopt);
    EXPECT_EQ(CUtils::GetTimeSpan(run.ctx, "2026-12-23,01:00:00", false), 30min);
}

TEST_F(Timers, AnActionWaitsWholeSecondsFromItsFirstQuery) {
    EXPECT_TRUE(CUtils::IsActionAvailable(run.ctx, "x", 60, true));
    EXPECT_FALSE(plain.has("x_time"));
    // A damaged start counts as none, so the wait begins at the query below.
    plain.set("x_time", "damaged");
    EXPECT_FALSE(CUtils::IsActionAvailable(run.ctx, "x", 60, false));
    // 59.9 s must not round up to 60; the next 100 ms make it exactly 60, which is enough.
    run.clock.advance(59900ms);
    EXPECT_FALSE(CUtils::IsActionAvailable(run.ctx, "x", 60, true));
    run.clock.advance(100ms);
    EXPECT_TRUE(CUtils::IsActionAvailable(run.ctx, "x", 60, false));
}

using DeviceLinks = StateTest;

TEST_F(DeviceLinks, ReachabilityIsAnnouncedOnlyWhenItChanges) {
    GameRun run(*this);
    std::vector<bool> announced;
    run.ctx.internet.OnInternetReachability.connect(run, [&](bool reachable) { announced.push_back(reachable); });
    // The first false announces nothing, the first true does, its repeat does not and the last
    // false does.
    for (const bool online : {false, true, true, false}) {
        device.setOnline(online);
        EXPECT_EQ(CUtils::isInternetOn(run.ctx), online);
    }
    EXPECT_THAT(announced, ElementsAre(true, false));
}

TEST_F(DeviceLinks, RatingOpensTheStoreAndOnlyAnInstalledAppIsLaunched) {
    GameRun run(*this);
    CUtils::RateGame(run.ctx);
    EXPECT_THAT(device.openedUrls, ElementsAre(settings.storeHost + "/store/apps/details?id=" + settings.packageId));
    EXPECT_TRUE(CUtils::IsGameRated(run.ctx));

    device.install("sibling");
    EXPECT_TRUE(CUtils::IsAppInstalled(run.ctx, "sibling", false));
    EXPECT_FALSE(CUtils::IsAppInstalled(run.ctx, "stranger", true));
    // Only this call both finds the app and asks for a launch, so one launch is recorded.
    EXPECT_TRUE(CUtils::IsAppInstalled(run.ctx, "sibling", true));
    EXPECT_THAT(device.launchedApps, ElementsAre("sibling"));
}

}  // namespace
}  // namespace quorbly
