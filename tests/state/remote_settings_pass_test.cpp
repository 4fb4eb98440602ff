/*
 * Checks how remote overrides reach the stored preferences and the constants of a run, and how a
 * festival's state moves on. The first test sets overrides, creates the controller and runs a
 * frame; a second run on the same installation then shows what outlived the first.
 */
#include "state/updates/remote_setting_controller.h"
#include "state_fixture.h"

namespace quorbly {
namespace {

using RemotePass = StateTest;

TEST_F(RemotePass, ValuesAreTakenOnceAndAbsentOnesKeepWhatIsStored) {
    {
        GameRun run(*this);
        RemoteSettings& remote = run.services.remoteSettings;
        remote.setOverride("enable_multiplayer", "true");
        remote.setOverride("christmas_effect", "true");
        remote.setOverride("bot_wait_time", "2.5");
        remote.setOverride("unclaimedBonusCounter", "8");
        remote.setOverride("special_gifts", R"("true|Enjoy|50")");
        run.engine.instance<RemoteSettingController>();
        run.frames(1);
        // The first frame has already taken 2.5, so this 9 comes too late; the second run must
        // still read 2.5.
        remote.setOverride("bot_wait_time", "9");
        run.frames(1);

        EXPECT_TRUE(run.prefs.isChristmasEffectOn());
        EXPECT_EQ(run.ctx.consts.UnclaimedBonusCounter, 8);
        EXPECT_TRUE(run.ctx.remoteVar.hasGift);
        EXPECT_EQ(run.ctx.remoteVar.MessageWithCoins, "true|Enjoy|50");
    }
    GameRun run(*this);
    run.services.remoteSettings.setOverride("special_gifts", R"("false|Enjoy|50")");
    run.engine.instance<RemoteSettingController>();
    run.frames(1);

    EXPECT_TRUE(run.prefs.enable_Multiplayer());
    EXPECT_EQ(run.prefs.Multi_Bot_wait_Time(), 2.5F);
    // On in the first run, yet off here where no override names it, unlike the multiplayer flag
    // and the wait time, which are kept.
    EXPECT_FALSE(run.prefs.isChristmasEffectOn());
    EXPECT_FALSE(run.prefs.enableMintegral());
    EXPECT_FALSE(run.ctx.remoteVar.hasGift);
}

TEST(Festival, OnceOfferedItWaitsForAReset) {
    EXPECT_EQ(nextFestivalState("false", "true"), "true");
    EXPECT_EQ(nextFestivalState("true", "false"), "false");
    // An active festival ignores a plain true; Reset brings it back to true.
    EXPECT_EQ(nextFestivalState("active", "true"), "active");
    EXPECT_EQ(nextFestivalState("active", "Reset"), "true");
}

}  // namespace
}  // namespace quorbly
