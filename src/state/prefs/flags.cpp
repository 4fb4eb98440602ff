/*
 * Reads and writes small flags and counters, keeping no state here. The ones with a key constant,
 * or a key built from a page or scene name, use the encrypted store directly, so writing them
 * marks nothing for the cloud and raises no event of Prefs. The others go through the typed keys
 * of Prefs or its unlocked position.
 */
#include "state/prefs/flags.h"

#include "state/context.h"

namespace quorbly::CUtils {
namespace {

constexpr std::string_view kRatedKey = "rate_game";
constexpr std::string_view kLoggedInKey = "logged_in_fb";
constexpr std::string_view kAutoSignInKey = "auto_sign_in_gps";

// Each page has its own entry: page "abc" is kept under "like_page_abc".
std::string likedKey(std::string_view page) {
    return fmt::format("like_page_{}", page);
}

std::string visitsKey(std::string_view scene) {
    return fmt::format("numof_enter_scene_{}", scene);
}

}  // namespace

// There is no negation because AdsEnable, despite its name, is true when ads are gone.
bool IsAdsRemoved(const Context& ctx) {
    return ctx.prefs.AdsEnable();
}

bool isSignInOn(const Context& ctx) {
    return ctx.prefs.enableDB() && ctx.prefs.enableFB();
}

// Position{} is 0, 0, 0, which is also what the three unlocked keys read before their first write,
// so a new player passes.
bool isFirstWordOfGame(const Context& ctx) {
    return ctx.prefs.unlocked() == Position{};
}

void SetRateGame(Context& ctx) {
    ctx.prefs.encrypted().setBool(kRatedKey, true);
}

bool IsGameRated(const Context& ctx) {
    return ctx.prefs.encrypted().getBool(kRatedKey);
}

void SetLikeFbPage(Context& ctx, std::string_view page) {
    ctx.prefs.encrypted().setBool(likedKey(page), true);
}

bool IsLikedFbPage(const Context& ctx, std::string_view page) {
    return ctx.prefs.encrypted().getBool(likedKey(page));
}

void SetLoggedInFb(Context& ctx) {
    ctx.prefs.encrypted().setBool(kLoggedInKey, true);
}

bool IsLoggedInFb(const Context& ctx) {
    return ctx.prefs.encrypted().getBool(kLoggedInKey);
}

void SetAutoSigninGPS(Context& ctx, int value) {
    ctx.prefs.encrypted().setInt(kAutoSignInKey, value);
}

int GetAutoSigninGPS(const Context& ctx) {
    return ctx.prefs.encrypted().getInt(kAutoSignInKey);
}

void SetNumofEnterScene(Context& ctx, std::string_view scene, int value) {
    ctx.prefs.encrypted().setInt(visitsKey(scene), value);
}

int GetNumofEnterScene(const Context& ctx, std::string_view scene) {
    return ctx.prefs.encrypted().getInt(visitsKey(scene));
}

// The new count is stored before it is returned, so a caller need not write it: a stored 4 becomes
// 5, and 5 comes back.
int IncreaseNumofEnterScene(Context& ctx, std::string_view scene) {
    const int visits = GetNumofEnterScene(ctx, scene) + 1;
    SetNumofEnterScene(ctx, scene, visits);
    return visits;
}

void SetVersionCode(Context& ctx, double code) {
    ctx.prefs.gameVersionCode.set(code);
}

double GetVersionCode(const Context& ctx) {
    return ctx.prefs.gameVersionCode();
}

}  // namespace quorbly::CUtils
