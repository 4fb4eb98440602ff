/*
 * Goes through a fixed list of remote keys and writes the values into preferences, constants and
 * tuning variables. For most of them the present value is handed over as the fallback and the
 * result is stored, so a key the server lacks changes nothing. Festivals take a path of their own,
 * because their next state depends on the stored one as well as on the remote one.
 */
#include "state/updates/remote_setting_controller.h"

#include "platform/services/hosted/remote_settings.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

// A stored "false" with a remote "true" becomes "true", and a stored "active" with a remote
// "false" stays "active". A stored "active" with a remote "Reset" goes back to "true", so the
// theme is due to be offered again.
std::string nextFestivalState(std::string_view stored, std::string_view remote) {
    if (stored.find("active") == std::string_view::npos) return std::string{remote};
    return toUpper(remote) == "RESET" ? "true" : "active";
}

void RemoteSettingController::onCreate() {
    engine().display().targetFrameRate = kFrameRate;
}

bool RemoteSettingController::ANALYTICS_ENABLED() const {
    return remote_.getBool("ANALYTICS_ENABLED");
}

void RemoteSettingController::HandleRemoteUpdate() {
    readFeatureSwitches();
    readOnlineSwitches();
    readAdSwitches();
    readGiftsAndRewards();
}

void RemoteSettingController::readFeatureSwitches() {
    prefs.isChristmasEffectOn.set(remote_.getBool(Const::Christmas_Effect));
    read(Const::PromoteTag, prefs.isPromoteApp);
    read(Const::SeasonMissionTag, prefs.enableSeasonChallenge);
    read(Const::WordnikTag, prefs.enableWordnik);
    read(Const::AppInviteTag, prefs.enableAppInvite);
    read(Const::SpecialHintTag, prefs.enable_SpecialHint);
    read(Const::AppsFlyerTag, prefs.enableAppsFlyer);
    read(Const::MultiConstTag, prefs.MultiConst);
    read(Const::MultiBotwaitTimeTag, prefs.Multi_Bot_wait_Time);
    read(Const::WordLineTag, prefs.enableLineImage);
    read(Const::MultiplayerTag, prefs.enable_Multiplayer);
    read(Const::BeginnerShop, prefs.EnableBeginnerShop);
}

void RemoteSettingController::readOnlineSwitches() {
    read(Const::DBTag, prefs.enableDB);
    read(Const::LBTag, prefs.enableLB);
    read(Const::LBUITag, prefs.enableLBUI);
    read(Const::FBTag, prefs.enableFB);
    read("leaderboard_BinaryRankCalculation", remoteVar.leaderboard_BinaryRankCalculation);
    read(Const::BASE_LB_LINK_TAG, consts.BASE_LB_LINK_PRODUCTION);
    read("offlineLB", consts.OfflineLB);
    read("g_leaderboard", prefs.enable_GLeaderboard);
    read("g_achievement", prefs.enable_GAchivement);
    read("g_event", prefs.enable_GEvent);
    read("g_playgame", prefs.enable_GPlayGame);
}

void RemoteSettingController::readAdSwitches() {
    read(Const::AdexTag, prefs.enableAdex);
    read(Const::AdexInterIDTag, prefs.adexInterstitalID);
    read(Const::PromoAdTag, prefs.enablePromoAd);
    read("exit_ad", prefs.exitAd);
    read(Const::AdFlag, prefs.AdsInterstialFlag);
    read(Const::AdInitShowRateTag, prefs.enableSetShowRate1);
    read(Const::AdIntervalFlag, prefs.AdsInterstialIntervalTime);
    // Not a remote setting: it is switched off on each run of this method, whatever was stored.
    prefs.enableMintegral.set(false);
}

void RemoteSettingController::readGiftsAndRewards() {
    // The text is both the switch and the message: if "true" occurs anywhere in it, the flag is
    // set and the whole text is kept. Any other text leaves both variables as they are.
    if (std::string gift = remote_.getString(Const::Special_Gifts); gift.find("true") != std::string::npos) {
        remoteVar.hasGift = true;
        remoteVar.MessageWithCoins = std::move(gift);
    }
    readFestival("_diwali", prefs.enable_Diwali);
    readFestival("_valentine", prefs.enable_Valentine);
    readFestival("_halloween", prefs.enable_Halloween);
    read("unclaimedBonusCounter", consts.UnclaimedBonusCounter);
    read("claimMultiplier", consts.ClaimMultiplier);
    read("surpriseRewardGameCounter", consts.SurpriseRewardGameCounter);
}

// A Key argument fits both overloads, and this one wins as the more specialised. The inner call
// passes a plain T and so lands in the other one. It works on a copy, which goes back through
// `set`.
template <class T>
void RemoteSettingController::read(std::string_view remoteKey, Key<T>& preference) {
    T value = preference();
    read(remoteKey, value);
    preference.set(std::move(value));
}

// The type of the variable picks the getter, and its present value is the fallback. Types other
// than bool, int and float end in the string branch, so another number type needs a branch of its
// own here.
template <class T>
void RemoteSettingController::read(std::string_view remoteKey, T& variable) {
    if constexpr (std::same_as<T, bool>) {
        variable = remote_.getBool(remoteKey, variable);
    } else if constexpr (std::same_as<T, int>) {
        variable = remote_.getInt(remoteKey, variable);
    } else if constexpr (std::same_as<T, float>) {
        variable = remote_.getFloat(remoteKey, variable);
    } else {
        variable = remote_.getString(remoteKey, variable);
    }
}

void RemoteSettingController::readFestival(std::string_view remoteKey, Key<std::string>& state) {
    // A key the server lacks counts as "false", which ends a festival that is still "true" but
    // leaves an "active" one alone.
    state.set(nextFestivalState(state(), remote_.getString(remoteKey, "false")));
}

}  // namespace quorbly
