/*
 * Follows a share from the captured screen to the store link on the clipboard, including repeated,
 * cancelled and abandoned ones, and then checks the privacy notice. The sharing tests start from
 * the home scene, and several end in the world scene, where a closed share leads.
 */
#include "framework/scenes/base_controller.h"
#include "framework/scenes/screen_fader.h"
#include "monetization/sharing/share_screen.h"
#include "platform/engine/core/files.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

struct SharingTest : Scenario {
    void SetUp() override {
        hasReached({0, 0, 1});
        arriveHome();
    }

    void share() { CUtils::ShareScreen(ctx(), *find<BaseController>()); }
};

TEST_F(SharingTest, TheCapturedScreenIsSharedOnceWithTheStoreLink) {
    int captures = 0;
    game().engine().screenshotRequested.connect(ctx(), [&](const std::filesystem::path&) { ++captures; });
    share();
    game().wait(1);
    // Asked for again one second after the first, this must not take a second picture: the count
    // below stays at 1.
    share();
    tap("ShareScreenshot");
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(game().sheet(), "share");

    tap("sheetConfirm");
    EXPECT_EQ(game().device().clipboard,
              "Need help to solve this. Download @\nhttps://store.example.com/store/apps/details?id=com.quorbly.game");
    waitForScene(CommonConst::WORLD_SCENE);
    EXPECT_EQ(game().dialog(), "");
}

TEST_F(SharingTest, SharingWaitsForThePictureAndCancellingCopiesNothing) {
    game().open(DialogType::Share);
    tap("ShareScreenshot");
    tap("ShareScreenshot");
    EXPECT_EQ(game().sheet(), "");

    // Stands for the finished capture. No tap on ShareScreenshot follows, so the sheet closed next
    // must come from the earlier ones, which had to wait.
    ASSERT_TRUE(writeFile(ctx().services.persistentFolder / kSharedPicture, "picture"));
    tap("sheetClose");
    EXPECT_EQ(game().sheet(), "");
    EXPECT_EQ(game().device().clipboard, "");
}

TEST_F(SharingTest, LeavingTheSceneDropsTheShareWithoutBlockingTheNext) {
    share();
    CUtils::LoadScene(ctx(), CommonConst::WORLD_SCENE_NO, false);
    // Gives a share that outlived its scene time to open its dialog, so the empty name below means
    // that it was dropped.
    game().wait(1.5);
    EXPECT_EQ(game().dialog(), "");
    share();
    waitForDialog("Share");
}

TEST_F(SharingTest, HoweverTheFinalesShareIsClosedItLeadsToTheCategories) {
    // Makes this the finale's share. It is closed by going back instead of sharing, and must still
    // reach the world scene and clear the flag.
    ctx().consts.IS_Zovediriz_Press = true;
    game().open(DialogType::Share);
    waitUntil([&] { return sees("I'm the Quorbly!"); });
    game().back();
    waitForScene(CommonConst::WORLD_SCENE);
    EXPECT_FALSE(ctx().consts.IS_Zovediriz_Press);
}

using PrivacyTest = Scenario;

TEST_F(PrivacyTest, TheNoticeHasATextOfItsOwnAndOnlyAcceptingClosesIt) {
    arriveHome();
    // With this text emptied, the notice has to show one of its own.
    ctx().consts.PrivacyText.clear();
    game().open(DialogType::GDPR);
    tap("PolicyUrl");
    game().back();
    EXPECT_THAT(game().texts(), testing::Contains(testing::StartsWith("Quorbly keeps your progress")));
    EXPECT_THAT(game().device().openedUrls, testing::ElementsAre(ctx().settings.privacyPage));
    EXPECT_FALSE(prefs().isGDPRAppeared());

    tap("btnSubmit");
    // Acceptance is read after a restart, so it has to have been saved.
    restart();
    EXPECT_TRUE(prefs().isGDPRAppeared());
}

}  // namespace
}  // namespace quorbly
