// Small stored flags and counters that have no side effects.
#pragma once

#include <string_view>

namespace quorbly {

struct Context;

namespace CUtils {

bool IsAdsRemoved(const Context& ctx);
/// Whether both the cloud database and the social sign-in are switched on.
bool isSignInOn(const Context& ctx);
/// Whether the game's very first puzzle is still the frontier.
bool isFirstWordOfGame(const Context& ctx);

void SetRateGame(Context& ctx);
bool IsGameRated(const Context& ctx);

void SetLikeFbPage(Context& ctx, std::string_view page);
bool IsLikedFbPage(const Context& ctx, std::string_view page);

void SetLoggedInFb(Context& ctx);
bool IsLoggedInFb(const Context& ctx);

void SetAutoSigninGPS(Context& ctx, int value);
int GetAutoSigninGPS(const Context& ctx);

void SetNumofEnterScene(Context& ctx, std::string_view scene, int value);
int GetNumofEnterScene(const Context& ctx, std::string_view scene);
/// Answers the new count.
int IncreaseNumofEnterScene(Context& ctx, std::string_view scene);

/// The app version of the content set in use.
void SetVersionCode(Context& ctx, double code);
double GetVersionCode(const Context& ctx);

}  // namespace CUtils
}  // namespace quorbly
