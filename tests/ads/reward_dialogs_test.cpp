/*
 * Plays the reward dialogs from the home scene with 1000 coins in hand and reads the balance to
 * see what was paid. Videos are watched to the end, closed early or missing, and repeated taps
 * check that a reward is paid once. The doubling dialog is mostly opened directly, with two
 * callbacks that count whether it ended in a plain or a doubled claim.
 */
#include "framework/dialogs/dialog_controller.h"
#include "monetization/rewards/claim_or_double_dialog.h"
#include "monetization/rewards/reward_videos.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

struct RewardTest : Scenario {
    void SetUp() override {
        hasReached({0, 0, 1});
        setCoins(1000);
        arriveHome();
    }

    /// Offers 80 coins as the dialog of that kind would.
    void offerFrom(DialogType origin) {
        ctx().consts.JumpDialogType = origin;
        // Comes back as the last part of the "2x_rewards" event that a doubled claim sends.
        ctx().consts._2xCoinFor = "freespin";
        showDialog<_2xCommonDialog>(ctx(), DialogType::_2XCoinCommon)
            ->Load2xDialog(
                "Lucky Spin", 80, origin, true, false, [this] { ++plain; }, [this] { ++doubled; });
    }

    // The wait gives a payment time to reach the balance, which matters most where a test expects
    // none.
    int coinsOnceLanded() {
        game().wait(1.1);
        return game().coins();
    }

    int plain = 0;
    int doubled = 0;
};

TEST_F(RewardTest, AVideoClosedEarlyPaysNothingAndAWatchedOnePaysOnce) {
    CUtils::btnVideoAdFreeCoins(ctx());
    tap("btnClaim");
    game().wait(4);
    // Four seconds in, the video cannot be confirmed yet, so closing it now counts as leaving
    // early.
    EXPECT_FALSE(game().canTap("sheetConfirm"));
    closeAd();
    waitUntil([&] { return sees("Ad Not Finished"); });
    tap("btnClose");
    game().open(DialogType::RewardedVideo);
    EXPECT_EQ(coinsOnceLanded(), 1000);
    EXPECT_TRUE(sees("Watch"));

    tap("btnClaim");
    watchVideo();
    // Going back must not lose a video that was watched: the claim is still there to tap.
    game().back();
    tap("btnClaim");
    EXPECT_FALSE(game().canTap("btnClaim"));
    EXPECT_EQ(coinsOnceLanded(), 1100);
    EXPECT_EQ(prefs().totalAdWatchAdded(), 1);
    EXPECT_EQ(prefs().VideoAdCoins(), 100);
}

TEST_F(RewardTest, AWatchedVideoIsPaidThoughTheGameEndsBeforeTheClaim) {
    CUtils::btnVideoAdFreeCoins(ctx());
    tap("btnClaim");
    watchVideo();
    waitUntil([&] { return sees("Claim"); });
    // The game ends between the video and the claim, so the 100 coins seen afterwards must come
    // from something that was saved.
    restart();
    EXPECT_EQ(coinsOnceLanded(), 1100);
}

TEST_F(RewardTest, AVideoFromTheWheelPaysASpinAndReturnsToIt) {
    const int spins = prefs().TotalSpinFreeTurn();
    // Marks the video as asked for by the wheel, so it pays one spin and the balance stays at
    // 1000.
    ctx().consts.IS_REWARD_AD_SHOW_FromSpin = true;
    CUtils::btnFreeSpin(ctx());
    tap("btnClaim");
    watchVideo();
    waitForDialog("WheelOfFortune");
    EXPECT_EQ(prefs().TotalSpinFreeTurn(), spins + 1);
    EXPECT_EQ(coinsOnceLanded(), 1000);
}

TEST_F(RewardTest, APlainClaimAfterAnUnfinishedVideoPaysOnceAndCannotBeDoubled) {
    offerFrom(DialogType::FreeCoins);
    tap("btnWatchAd");
    closeAd();
    // With another video ready, a dead btnWatchAd further down is due to the claim and not to a
    // missing ad.
    waitForVideoReady();
    tap("btnDirectClaim");
    tap("btnDirectClaim");
    EXPECT_FALSE(game().canTap("btnWatchAd"));
    waitForDialog("FreeCoins");
    // 1000 plus 80 once. Paying twice would give 1160, the same as a doubled claim, so the
    // callback counts are checked too.
    EXPECT_EQ(game().coins(), 1080);
    EXPECT_EQ(std::pair(plain, doubled), std::pair(1, 0));
    EXPECT_EQ(timesSent({"activity", "event", "xclaim"}), 1);
}

TEST_F(RewardTest, ADoubledClaimPaysTwiceTheAmountOnceAndReopensItsOrigin) {
    offerFrom(DialogType::FreeCoins);
    tap("btnWatchAd");
    watchVideo();
    tap("btnClaim");
    tap("btnClaim");
    EXPECT_TRUE(sees("Your 80 coins have become 160."));
    waitForDialog("FreeCoins");
    // The 160 takes the place of the 80: 1000 + 160 = 1160, where paying both would give 1240.
    EXPECT_EQ(game().coins(), 1160);
    EXPECT_EQ(std::pair(plain, doubled), std::pair(0, 1));
    EXPECT_EQ(timesSent({"activity", "event", "2xclaim"}), 1);
    EXPECT_EQ(timesSent({"2x_rewards", "selected", "freespin"}), 1);
}

TEST_F(RewardTest, AWaitingGiftFollowsOnlyTheRewardsThatCarryGiftsAndASpentDialogAlwaysCloses) {
    // The same gift waits through both halves. The claim from Mission leaves it alone and ends
    // with no dialog open, while the one from DailyPuzzle opens it and clears the offer.
    ctx().consts.currentDailyBonusOffer = "3|Extra_Coins|50";
    offerFrom(DialogType::Mission);
    tap("btnDirectClaim");
    waitForDialog("");

    offerFrom(DialogType::DailyPuzzle);
    tap("btnDirectClaim");
    waitForDialog("Gift");
    EXPECT_EQ(ctx().consts.currentDailyBonusOffer, "");
}

TEST_F(RewardTest, ADoublingForASceneGoesOnToIt) {
    CUtils::ShowRewardAds(ctx(), 25, CommonConst::WORLD_SCENE_NO);
    watchVideo();
    tap("btnClaim");
    waitForScene(CommonConst::WORLD_SCENE);
    // Twice the 25 coins on top of 1000.
    EXPECT_EQ(game().coins(), 1050);
}

TEST_F(RewardTest, WithoutAVideoTheRewardCanStillBeClaimedPlainly) {
    // The set-up has already been home while online, where a video may have loaded, so the game
    // starts afresh offline.
    quit();
    game().setOnline(false);
    arriveHome();
    CUtils::Show2XDialog(ctx(), 100, "Welcome");
    tap("btnWatchAd");
    waitUntil([&] { return sees("Ad is not ready!"); });
    tap("btnDirectClaim");
    waitForDialog("");
    EXPECT_EQ(game().coins(), 1100);
}

TEST_F(RewardTest, APromotedAppPaysOnceInstalledAndIsOfferedAgainWhenItIsGone) {
    const std::string package = ctx().settings.promotedApps.tessaly.packageId;
    // Stands for the player's trip to the store and back. The extra frame lets the game act on the
    // return before the test looks.
    const auto returnToTheGame = [&] {
        game().setPaused(true);
        game().setPaused(false);
        game().frames(1);
    };
    game().open(DialogType::FreeCoins);
    tap("MainbtnApp3");
    waitUntil([&] { return !game().device().openedUrls.empty(); });
    EXPECT_THAT(game().device().openedUrls, testing::ElementsAre(testing::EndsWith(package)));
    EXPECT_EQ(timesSent({"activity", "cross_promotion", "tessaly"}), 1);

    game().device().install(package);
    returnToTheGame();
    // The first tap led to the store. With the package installed, the same button pays 100 coins
    // and then goes dead.
    tap("MainbtnApp3");
    EXPECT_TRUE(sees("Claimed"));
    EXPECT_FALSE(game().canTap("MainbtnApp3"));
    EXPECT_EQ(coinsOnceLanded(), 1100);

    game().device().uninstall(package);
    returnToTheGame();
    EXPECT_FALSE(sees("Claimed"));
    EXPECT_FALSE(prefs().isApp3Installed());
}

}  // namespace
}  // namespace quorbly
