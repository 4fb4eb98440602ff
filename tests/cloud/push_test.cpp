#include "cloud/cloud_fixture.h"

namespace quorbly {
namespace {

constexpr const char* kGift = "Extra_Coins|A gift for you!|100";

class PushTest : public CloudScenario {
protected:
    void push(const std::map<std::string, std::string>& data) {
        server.sendPush("orvex_all", data);
        settle();
    }
    void arriveAndIdle() {
        arriveHome();
        game().wait(3);
        while (!game().dialog().empty()) game().back();
        ctx().consts.AppInFocus = true;
    }
};

TEST_F(PushTest, AGiftShowsAtOnceAndAThemeBesideItIsIgnored) {
    arriveAndIdle();
    push({{"special_gifts", kGift}, {"try_out_theme", "_SEA"}});
    EXPECT_EQ(game().dialog(), "Gift");
    EXPECT_EQ(ctx().remoteVar.ThemeMessage, "");
    EXPECT_NE(prefs().SaveFCMToken(), "");
}

TEST_F(PushTest, AnEarlyGiftWaitsUntilAnUnknownMessageWithdrawsIt) {
    arriveHome();
    push({{"special_gifts", kGift}});
    EXPECT_EQ(game().dialog(), "");
    push({});
    EXPECT_TRUE(ctx().remoteVar.hasGift);
    push({{"other", "text"}});
    EXPECT_FALSE(ctx().remoteVar.hasGift);
    EXPECT_EQ(ctx().remoteVar.MessageWithCoins, "");
}

}  // namespace
}  // namespace quorbly
