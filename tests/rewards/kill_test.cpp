#include <gtest/gtest.h>

#include "features/lucky_wheel/surprise_reward.h"
#include "features/missions/missions_dialog.h"
#include "monetization/rewards/reward_videos.h"
#include "monetization/store/purchaser.h"
#include "rewards/kill_sweep.h"
#include "state/time/time_text.h"

namespace quorbly {
namespace {

constexpr Position kSecondPuzzle{0, 0, 1};

/// Home's Play, and whatever the board then shows by itself.
void playOn(Player& player) {
    player.tap("guestButton");
    player.waitUntil([&] { return !player.game().puzzle().value_or(Driver::Puzzle{}).answers.empty(); });
    player.game().wait(6);
}

void winSecondPuzzle(Player& player) {
    player.hasReached(kSecondPuzzle);
    player.setCoins(300);
    player.startPuzzle();
    player.waitForVideoReady();
    player.solvePuzzle();
    player.waitUntil([&] { return player.game().canTap("claimButton"); });
}

/// Play opens the won puzzle again, solved with its claim or still to be solved.
bool offersWinPanelClaim(Player& player) {
    playOn(player);
    return player.game().canTap("claimButton") || player.prefs().active() == kSecondPuzzle;
}

Reward winPanelClaim() {
    return {
        .name = "the win panel's claim",
        .prepare = winSecondPuzzle,
        .take =
            [](Player& player) {
                player.tap("claimButton");
                player.game().wait(2.5);
            },
        .offered = offersWinPanelClaim,
    };
}

// The win is recorded a second after the claim shows, whether the player has claimed or not.
Reward winPanelLeftUnclaimed() {
    return {
        .name = "the win panel's reward left unclaimed",
        .prepare =
            [](Player& player) {
                player.hasReached(kSecondPuzzle);
                player.setCoins(300);
                player.startPuzzle();
                player.solvePuzzle();
            },
        .take = [](Player& player) { player.game().wait(8); },
        .offered = offersWinPanelClaim,
        .framesToWin = 8 * Driver::kFramesPerSecond,
    };
}

Reward winPanelVideoClaim() {
    return {
        .name = "the win panel's video claim",
        .prepare =
            [](Player& player) {
                winSecondPuzzle(player);
                player.tap("claimButtonx10");
                player.waitUntil([&] { return player.game().canTap("sheetConfirm"); });
            },
        .take =
            [](Player& player) {
                player.watchVideo();
                player.game().wait(3);
            },
        .offered = offersWinPanelClaim,
    };
}

void tapAndLand(Player& player, std::string_view button) {
    player.tap(button);
    player.game().wait(3);
}

void waitToTap(Player& player, std::string_view button) {
    player.waitUntil([&] { return player.game().canTap(button); });
}

/// Play opens the level's last puzzle again, solved or still to be solved, and its win leads to the dialog again.
bool offersWinAgain(Player& player, Position won, std::string_view dialog) {
    playOn(player);
    for (int second = 0; second < 12 && player.game().dialog() != dialog; ++second) player.game().wait(1);
    return player.game().dialog() == dialog || player.prefs().active() == won;
}

/// The win of a level is recorded a little over five seconds after its last answer.
constexpr double kBeforeLevelRecord = 5;

// The win is recorded some seconds before the dialog of the level or the category opens, so its coins are won from
// then on, whether the player claims them or not. The sweep starts a moment before the record.
Reward fromWinToClaim(std::string name, Position won, std::string dialog) {
    return {
        .name = std::move(name),
        .prepare =
            [won](Player& player) {
                player.hasReached(won);
                player.startPuzzle();
                player.solvePuzzle();
                player.game().wait(kBeforeLevelRecord);
            },
        .take =
            [dialog](Player& player) {
                player.waitForDialog(dialog);
                waitToTap(player, "btnClaim");
                tapAndLand(player, "btnClaim");
            },
        .offered = [won, dialog](Player& player) { return offersWinAgain(player, won, dialog); },
        .framesToWin = Driver::kFramesPerSecond,
    };
}

bool offersDailyBonus(Player& player) {
    player.game().open(DialogType::DailyBonus);
    player.game().wait(1.1);
    return player.game().canTap("Gifts");
}

Reward dailyBonus() {
    return {
        .name = "the daily bonus",
        .prepare =
            [](Player& player) {
                player.hasReached({0, 1, 0});
                player.arriveHome();
                offersDailyBonus(player);
            },
        .take = [](Player& player) { tapAndLand(player, "Gifts"); },
        .offered = offersDailyBonus,
    };
}

Reward luckyWheelSpin() {
    return {
        .name = "the lucky wheel",
        .prepare =
            [](Player& player) {
                player.hasReached({0, 1, 0});
                player.prefs().TotalSpinFreeTurn.set(2);
                player.game().setOnline(false);
                player.arriveHome();
                player.tap("BtnSpinWheel");
                waitToTap(player, "SpinButton");
            },
        .take =
            [](Player& player) {
                player.tap("SpinButton");
                player.game().wait(12);
            },
    };
}

Reward freeCoinsVideo() {
    return {
        .name = "the free coins video",
        .prepare =
            [](Player& player) {
                player.hasReached({0, 1, 0});
                player.arriveHome();
                player.waitForVideoReady();
                CUtils::btnVideoAdFreeCoins(player.ctx());
                player.tap("btnClaim");
                waitToTap(player, "sheetConfirm");
            },
        .take =
            [](Player& player) {
                player.watchVideo();
                player.tap("btnClaim");
                player.game().wait(3);
            },
    };
}

bool offersExtraWordsClaim(Player& player) {
    player.tap("guestButton");
    player.waitForPuzzle();
    player.tap("btnExtraWords");
    player.game().wait(1);
    return player.game().canTap("claimButton");
}

Reward extraWordsClaim() {
    return {
        .name = "the extra words claim",
        .prepare =
            [](Player& player) {
                player.hasReached({0, 0, 2});
                player.prefs().extraProgress.set(12);
                player.prefs().extraTarget.set(10);
                player.arriveHome();
                offersExtraWordsClaim(player);
            },
        .take = [](Player& player) { tapAndLand(player, "claimButton"); },
        .offered = offersExtraWordsClaim,
    };
}

Reward storePurchase() {
    return {
        .name = "a coin pack from the store",
        .prepare =
            [](Player& player) {
                player.hasReached({0, 1, 0});
                player.arriveHome();
                player.find<Purchaser>()->BuyProduct(0);
                waitToTap(player, "sheetConfirm");
            },
        .take = [](Player& player) { tapAndLand(player, "sheetConfirm"); },
    };
}

/// A push message reaches the game, and its dialog opens, in the first frame after the backend has sent it.
constexpr int kPushFrames = 1;

// Taken off its queue, the gift lives in its dialog alone, so it is won from the frame that opens the dialog.
Reward pushedGift() {
    return {
        .name = "a gift sent by a push message, from its dialog's opening",
        .prepare =
            [](Player& player) {
                player.hasReached({0, 1, 0});
                player.arriveHome();
                player.waitForDialog("");
                // Home's start-up actions have run, so a gift shows as soon as it arrives.
                player.ctx().consts.AppInFocus = true;
            },
        .take =
            [](Player& player) {
                player.game().connection().sendPush(Const::Special_Gifts, "Extra_Coins|Happy birthday|70");
                player.waitForDialog("Gift");
                // The player reads the gift before claiming it.
                player.game().wait(1);
                tapAndLand(player, "btnClaim");
            },
        .framesToWin = kPushFrames,
    };
}

void openMissions(Player& player) {
    player.game().open(DialogType::Mission);
    player.game().wait(1);
}

bool offersMissionClaim(Player& player) {
    openMissions(player);
    player.find<Achivements>()->RefrenceMission();
    player.game().wait(0.5);
    return player.game().canTap("btnCoin");
}

/// With no video to double it, the claim pays at once.
Reward missionClaim() {
    return {
        .name = "a mission's claim",
        .prepare =
            [](Player& player) {
                player.hasReached({0, 1, 0});
                player.prefs().totalWordFindAdded.set(50);
                player.arriveHome();
                player.game().setOnline(false);
                offersMissionClaim(player);
            },
        .take = [](Player& player) { tapAndLand(player, "btnCoin"); },
        .offered = offersMissionClaim,
    };
}

/// The hints mission, whose claim offers to double it.
void offerMissionDoubling(Player& player) {
    player.hasReached({0, 1, 0});
    player.prefs().totalHintAdded.set(10);
    player.arriveHome();
    player.waitForVideoReady();
    openMissions(player);
}

Reward missionClaimedPlainly() {
    return {
        .name = "a mission's claim taken plainly",
        .prepare = offerMissionDoubling,
        .take =
            [](Player& player) {
                player.tap("btnCoin", 6);
                waitToTap(player, "btnDirectClaim");
                tapAndLand(player, "btnDirectClaim");
            },
    };
}

Reward missionClaimDoubled() {
    return {
        .name = "a mission's claim doubled by a video",
        .prepare =
            [](Player& player) {
                offerMissionDoubling(player);
                player.tap("btnCoin", 6);
                player.tap("btnWatchAd");
                waitToTap(player, "sheetConfirm");
            },
        .take =
            [](Player& player) {
                player.watchVideo();
                player.waitForDialog("Coin2X");
                tapAndLand(player, "btnClaim");
            },
    };
}

bool offersChallengeClaim(Player& player) {
    player.game().open(DialogType::Seasonal);
    player.game().wait(1);
    return player.game().canTap("ButtonClaim");
}

/// A completed weekend challenge, whose coins are taken plainly rather than doubled.
Reward challengeClaim() {
    return {
        .name = "the challenge's claim and its gift",
        .prepare =
            [](Player& player) {
                player.options.now = LocalTime{parseDateTime("2026-12-19 10:00:00").value()};
                player.hasReached({0, 1, 0});
                player.prefs().isSeasonableMissionActive.set(true);
                player.prefs().seasonMissionCounter.set(15);
                player.arriveHome();
                player.waitForVideoReady();
                offersChallengeClaim(player);
            },
        .take =
            [](Player& player) {
                player.tap("ButtonClaim");
                waitToTap(player, "btnDirectClaim");
                player.tap("btnDirectClaim");
                player.waitForDialog("Gift");
                tapAndLand(player, "btnClaim");
            },
        .offered = offersChallengeClaim,
    };
}

Reward surprise() {
    return {
        .name = "the surprise",
        .prepare =
            [](Player& player) {
                player.hasReached({0, 1, 0});
                player.arriveHome();
                player.waitForVideoReady();
                player.ctx().consts.CurrentGameCounter = 10;
                CUtils::ShowSurpriseReward(player.ctx());
                player.tap("WatchAd");
                waitToTap(player, "sheetConfirm");
            },
        .take =
            [](Player& player) {
                player.watchVideo();
                player.game().wait(6);
            },
    };
}

/// Once the board takes input, swipes every answer but the last, which is left for `swipeTheLastAnswer`.
void swipeAllButTheLastAnswer(Player& player) {
    player.waitForPuzzle();
    const Driver::Puzzle puzzle = *player.game().puzzle();
    for (std::size_t line = 0; line + 1 < puzzle.answers.size(); ++line) player.game().swipe(puzzle.answers[line]);
}

void swipeTheLastAnswer(Player& player) {
    player.game().swipe(player.game().puzzle()->answers.back());
}

/// A race against the bot, one answer short of its end: the last answer wins it, once its letters have landed.
Reward racePrize() {
    return {
        .name = "the race's prize",
        .prepare =
            [](Player& player) {
                player.hasReached({1, 0, 2});
                player.setCoins(1000);
                player.arriveHome();
                player.tap("MultiplayerBtn");
                player.tap("btnPlay");
                swipeAllButTheLastAnswer(player);
            },
        .take =
            [](Player& player) {
                swipeTheLastAnswer(player);
                player.waitForDialog("MultiplayerWinDialog");
                player.game().wait(3);
            },
        .framesToWin = Driver::kFramesPerSecond,
    };
}

/// Until it is stored as solved, today's puzzle leads to its gift once its answers are all found.
bool offersDailyPuzzleGift(Player& player) {
    player.tap("btnDailyPuzzle");
    player.tap("btnPlay");
    player.game().wait(2);
    if (player.game().puzzle().value_or(Driver::Puzzle{}).ready) player.solvePuzzle();
    player.game().wait(3);
    return player.game().dialog() == "Gift";
}

/// Today's puzzle, one answer short of its end. It is stored as solved, and its gift opens, 1.3 s after the last
/// answer's letters have landed.
Reward dailyPuzzleGift() {
    return {
        .name = "today's puzzle's gift",
        .prepare =
            [](Player& player) {
                player.hasReached({1, 0, 0});
                player.arriveHome();
                player.tap("btnDailyPuzzle");
                player.tap("btnPlay");
                swipeAllButTheLastAnswer(player);
            },
        .take =
            [](Player& player) {
                swipeTheLastAnswer(player);
                player.waitForDialog("Gift");
                tapAndLand(player, "btnClaim");
            },
        .offered = offersDailyPuzzleGift,
        .framesToWin = 2 * Driver::kFramesPerSecond,
    };
}

struct KilledReward : testing::TestWithParam<Reward> {};

TEST_P(KilledReward, IsPaidOnceWheneverTheGameIsKilled) {
    sweepKills(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, KilledReward,
    testing::Values(winPanelClaim(), winPanelLeftUnclaimed(), winPanelVideoClaim(),
                    fromWinToClaim("the level-up, from the win to its claim", {0, 0, 3}, "LevelUp"),
                    fromWinToClaim("the medals, from the win to their claim", {0, 3, 5}, "Medals"), dailyBonus(),
                    luckyWheelSpin(), freeCoinsVideo(), extraWordsClaim(), storePurchase(), pushedGift(),
                    missionClaim(), missionClaimedPlainly(), missionClaimDoubled(), challengeClaim(), surprise(),
                    racePrize(), dailyPuzzleGift()),
    [](const testing::TestParamInfo<Reward>& info) {
        std::string name;
        for (const char c : info.param.name) {
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        }
        return name;
    });

/// Answers PLAY, whose four cells hold a coin each, is killed after that many frames of the answer, and finds the
/// answer again after the restart unless its board has it. Answers the frames of the answer that wrote.
std::vector<int> answerCoinCellsKilledAfter(std::optional<int> frames) {
    constexpr Position kCoinPuzzle{0, 1, 0};
    constexpr int kCoins = 4;
    Player player;
    player.hasReached(kCoinPuzzle);
    player.startPuzzle();
    const int before = player.game().coins();
    std::vector<int> writes;
    {
        const WriteLog log(player);
        if (frames) player.game().cutAfter(*frames);
        try {
            player.game().swipe("PLAY");
            player.game().wait(2);
        } catch (const RunCut&) {
        }
        writes = log.frames();
    }
    player.kill();
    player.startPuzzle();
    player.game().wait(2.5);
    if (std::ranges::count(player.game().puzzle()->found, "PLAY") == 0) {
        player.game().swipe("PLAY");
        player.game().wait(2);
    }
    EXPECT_EQ(player.game().coins() - before, kCoins) << "killed " << frames.value_or(-1) << " frames into the answer";
    return writes;
}

// The letters of an answer land one after another, each paying its cell's coin as it lands, so a kill in the middle of
// the flight leaves the rest of the coins on the board to be won when the answer is found again.
TEST(KilledCoinCells, EachCoinIsPaidOnceWheneverTheGameIsKilled) {
    const std::vector<int> writes = answerCoinCellsKilledAfter(std::nullopt);
    answerCoinCellsKilledAfter(0);
    for (const int frame : killsBeforeEachWrite(writes)) {
        EXPECT_EQ(answerCoinCellsKilledAfter(frame), writesUpTo(writes, frame)) << "the lives differ before " << frame;
    }
}

}  // namespace
}  // namespace quorbly
