/*
 * Plays through real scenes to check when interstitials, the banner, rewarded videos and the
 * offline promotion appear, and how the game goes on after them. Most tests enter the gameplay
 * scene and then arm an interstitial by calling the manager directly. The count of requested
 * puzzles tells whether the game went on, and how many times.
 */
#include "monetization/ads/ad_manager.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/screen_fader.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

using namespace CommonConst;

struct AdManagerTest : Scenario {
    /// Starts a puzzle of the third category, where every counted win arms an interstitial.
    void startPuzzle() {
        hasReached({2, 0, 1});
        arriveHome();
        CUtils::LoadScene(ctx(), GAMEPLAY_SCENE_NO, false);
        waitForScene(MAIN_SCENE);
        game().wait(1);
        dialogs(ctx()).CloseCurrentDialog();
        // Connected last, so the count starts from 0 after the set-up.
        ctx().events.nextPuzzleRequested.connect(ctx(), [this] { ++puzzlesBuilt; });
    }

    // A session count of 2 keeps this win from being taken for the first of the run, which
    // AdPrepare does not count. `scene` is where the game goes after the ad, and the default asks
    // for the next puzzle instead of leaving gameplay.
    void winArmed(int scene = GAMEPLAY_SCENE_NO) {
        ctx().consts.GameSession = 2;
        ads().AdPrepare();
        ads().ShowInterstitial(scene);
    }

    AdManager& ads() { return *find<AdManager>(); }
    bool bannerShows() { return sees("A word a day keeps the fog away"); }
    bool interstitialShows() { return sees("Take a breather"); }

    int puzzlesBuilt = 0;
};

TEST_F(AdManagerTest, TheFirstWinOfARunIsNotCountedAndAnArmedOneWaitsForTheInterstitialToClose) {
    startPuzzle();
    ads().AdPrepare();
    EXPECT_FALSE(ctx().consts.isAdIsPrepared);
    EXPECT_EQ(ctx().consts.AdsCounter, 0);

    winArmed();
    game().wait(2);
    EXPECT_TRUE(interstitialShows());
    EXPECT_EQ(game().sheet(), "ad");
    // The next puzzle must not be built behind the open ad. It is counted below, once the ad has
    // been closed.
    EXPECT_EQ(puzzlesBuilt, 0);

    game().back();
    game().wait(2);
    EXPECT_EQ(game().scene(), MAIN_SCENE);
    EXPECT_EQ(game().sheet(), "");
    EXPECT_EQ(puzzlesBuilt, 1);
}

TEST_F(AdManagerTest, TheRemoveAdsOfferDoesNotKeepThePlayerFromAnotherScene) {
    startPuzzle();
    // With one interstitial already counted, the one shown here is the second, after which the
    // offer to remove ads falls due.
    ctx().consts.InterstitialSession = 1;
    winArmed(WORLD_SCENE_NO);
    closeAd();
    waitForDialog("NoAds");
    EXPECT_EQ(game().scene(), WORLD_SCENE);
    EXPECT_EQ(puzzlesBuilt, 0);
}

TEST_F(AdManagerTest, OfflineThePromotionStandsInAndGoesOnOnce) {
    startPuzzle();
    game().setOnline(false);
    winArmed();
    game().wait(1);
    EXPECT_TRUE(sees("Tessaly"));
    EXPECT_FALSE(bannerShows());

    // Confirming opens the store page and going back closes the promotion. Either could send the
    // game on, so the count of 1 below shows that together they do it once.
    tap("sheetConfirm");
    game().back();
    game().wait(2);
    EXPECT_EQ(game().sheet(), "");
    EXPECT_EQ(puzzlesBuilt, 1);
    EXPECT_THAT(game().device().openedUrls, testing::ElementsAre(testing::EndsWith("id=com.example.tessaly")));
}

TEST_F(AdManagerTest, TheBannerGivesWayToDialogsAndStaysInTheGameplayScene) {
    startPuzzle();
    EXPECT_TRUE(bannerShows());
    game().open(DialogType::FreeCoins);
    tap("WatchRewardAds");
    game().back();
    // Going back closed the upper dialog while FreeCoins is still open, so even a direct request
    // for the banner is refused.
    ctx().events.bannerWanted(true);
    EXPECT_FALSE(bannerShows());
    game().back();
    EXPECT_TRUE(bannerShows());

    CUtils::LoadScene(ctx(), HOME_SCENE_NO, false);
    arriveHome();
    EXPECT_FALSE(bannerShows());
}

TEST_F(AdManagerTest, WithAdsRemovedOnlyRewardedVideosRemain) {
    // True stands for ads removed here: the checks below expect neither banner nor interstitial,
    // while the next puzzle still comes.
    prefs().AdsEnable.set(true);
    startPuzzle();
    EXPECT_FALSE(bannerShows());
    winArmed();
    EXPECT_EQ(game().sheet(), "");
    waitUntil([&] { return puzzlesBuilt == 1; });
    EXPECT_TRUE(isRewardedVideoReady(ctx()));
}

TEST_F(AdManagerTest, AVideoThatFailedToLoadIsFetchedAgainForAVisitToTheShop) {
    hasReached({0, 1, 0});
    game().setOnline(false);
    arriveHome();
    game().wait(10);
    game().setOnline(true);
    // Being online again is not enough: five seconds later there is still no video, until opening
    // the shop has one fetched.
    game().wait(5);
    EXPECT_FALSE(isRewardedVideoReady(ctx()));
    game().open(DialogType::Shop);
    game().wait(5);
    EXPECT_TRUE(isRewardedVideoReady(ctx()));
}

TEST_F(AdManagerTest, EachInterstitialAdapterServesInTurnAndReloadsWithoutACompletion) {
    options.game.remote = {{"ADMOB_INTERSTITIAL_ADS_KEY", R"("")"}, {"readAdex_int_id", R"("")"}};
    arriveHome();
    // The second round needs a freshly loaded ad. The callback passed in is empty, so the reload
    // cannot hang on it.
    for (int shown = 1; shown <= 2; ++shown) {
        waitUntil([&] { return ads().IsAdReady<IInterstitialTag>(); });
        ads().ShowAd<IInterstitialTag>(Callback<>{});
        closeAd();
        EXPECT_EQ(timesSent({"ads", "interstitial", "AdEx"}), shown);
    }
    game().wait(1);
    prefs().enableAdex.set(false);
    EXPECT_FALSE(ads().IsAdReady<IInterstitialTag>());
}

}  // namespace
}  // namespace quorbly
