// The ways out of the game: the app store, social pages and other apps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorbly {

struct Context;

namespace CUtils {

bool isInternetOn(Context& ctx);

/// With `launch`, whether the app could also be started.
bool IsAppInstalled(Context& ctx, std::string_view package, bool launch);
void PushNotification(Context& ctx, int id);

/// This game's page in the store.
std::string GetStoreLink(const Context& ctx);
void OpenStore(Context& ctx);
/// `id` is a package id, and may carry a referrer query.
void OpenStore(Context& ctx, std::string_view id);
/// Opens the address outside the game, and logs a failure.
void OpenURL(Context& ctx, std::string_view url);

/// Each opens the page and remembers that it did.
void RateGame(Context& ctx);
void LikeFacebookPage(Context& ctx, std::string_view url);

/// The path of a user's picture on the social network.
std::string GetFacePictureURL(std::string_view id, std::optional<int> width = {}, std::optional<int> height = {},
                              std::optional<std::string_view> type = {});

}  // namespace CUtils
}  // namespace quorbly
