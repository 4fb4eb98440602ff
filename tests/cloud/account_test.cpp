#include "cloud/cloud_fixture.h"
#include "framework/dialogs/dialog_controller.h"
#include "online/account/invite_controller.h"
#include "online/account/profile_manager.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

using AccountTest = CloudScenario;

TEST_F(AccountTest, ASignInThatIsNoLongerValidIsForgottenAtTheStart) {
    prefs().isFacebookLoggedIn.set(true);
    prefs().facebookUserID.set("1234");
    User{ctx()}.UpdateProfilePicture("a picture");
    ASSERT_TRUE(loadProfilePicture(ctx()));
    arriveHome();
    EXPECT_FALSE(cloud().user().isFacebookLoggedIn());
    EXPECT_EQ(prefs().facebookUserID(), "");
    EXPECT_FALSE(loadProfilePicture(ctx()));
    EXPECT_FALSE(cloud().isCloudReady());
}

TEST_F(AccountTest, ARefusedTokenSignsNobodyIn) {
    arriveHome();
    std::optional<bool> outcome;
    cloud().cloudInitializationComplete.connect(ctx(), [&](bool ready) { outcome = ready; });
    cloud().InitAuth().SignInFacebook("short");
    settle();
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(prefs().Player_ID(), "");
}

TEST_F(AccountTest, SigningOutWipesTheDeviceAndNeverTheRecord) {
    const std::string path = arriveSignedIn();
    prefs().WordNumber.set(40);
    cloud().SaveProgressToRemote();
    settle();
    const Json saved = stored(path);

    const auto& skeleton = *find<GameSkeleton_Deserialize>();
    prefs().setUnlocked({skeleton.Total_Categories(), 0, 0});
    game().open(DialogType::Logout);
    EXPECT_TRUE(sees(skeleton.Get_Categories().back().name + " (Level: 1)"));
    tap("btnLogout");
    game().wait(1);
    EXPECT_EQ(prefs().WordNumber(), 0);
    EXPECT_EQ(prefs().Player_ID(), "");
    EXPECT_FALSE(prefs().facebook_firstLogin());

    sync();
    sync();
    authenticate();
    quit();
    EXPECT_EQ(stored(path), saved);
}

TEST_F(AccountTest, TheFirstSyncOfAnAccountPaysTheSignInRewardOnce) {
    arriveSignedIn();
    prefs().rewardClaimed_FacebookLogin.set(false);
    setCoins(0);
    sync();
    EXPECT_TRUE(sees("Facebook Login Reward"));
    tap("btnDirectClaim");
    waitForDialog("");
    sync();
    EXPECT_EQ(game().dialog(), "");
    EXPECT_EQ(game().coins(), 100);
}

TEST_F(AccountTest, ReferralCoinsAreOfferedAndThenClearedInTheCloud) {
    const std::string path = arriveSignedIn();
    server.putRecord(path, {{"9|rbycn", 250}});
    auto& invites = game().engine().instance<InviteController>();
    invites.Init();
    settle();
    EXPECT_THAT(game().texts(), testing::IsSupersetOf({"Referal Bonus", "+250"}));
    EXPECT_EQ(stored(path + "/9|rbycn"), 0);

    invites.SendInvite("https://example.com/join");
    settle();
    EXPECT_TRUE(sees("Challenge your friend now!"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(AccountTest, TheLoginDialogShowsOnlyWhileSigningInIsOn) {
    arriveHome();
    prefs().enableDB.set(true);
    prefs().enableFB.set(false);
    showDialog(ctx(), DialogType::Login);
    EXPECT_EQ(game().dialog(), "");
    EXPECT_FALSE(prefs()._1stTimeFBLoginAppearance());

    prefs().enableFB.set(true);
    game().open(DialogType::Login);
    EXPECT_THAT(game().texts(), testing::Contains(testing::HasSubstr("get 100 coins")));
    EXPECT_TRUE(prefs()._1stTimeFBLoginAppearance());
    tap("btnLogin");
    EXPECT_EQ(game().dialog(), "");
}

TEST_F(AccountTest, AChosenAvatarIsStoredAndShown) {
    arriveHome();
    Node& missions = showDialog(ctx(), DialogType::Mission)->node();
    Node& profile = dialogs(ctx()).ShowDialog(ProfileManager::kTemplate, DialogShow::STACK)->node();
    tap("avatar", 0);
    tap("avatar", 2);
    tap("avatar", 2);
    EXPECT_EQ(prefs().PlayerProfileImage(), "3");
    EXPECT_EQ(profile.get<Image>("HeaderProfileImage").sprite()->name, "3");
    EXPECT_EQ(missions.get<Image>("MissionProfileImage").sprite(), profile.get<Image>("HeaderProfileImage").sprite());
    EXPECT_EQ(std::ranges::count_if(profile.all<Toggle>(), &Toggle::isOn), 1);
}

}  // namespace
}  // namespace quorbly
