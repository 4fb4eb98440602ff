/*
 * Opens pages and other apps through the device service, and builds the addresses for them. The
 * store functions all meet in `storePage` for the address and in `OpenURL` for the opening, which
 * logs a refusal instead of returning it.
 */
#include "state/device/links.h"

#include "state/context.h"
#include "state/prefs/flags.h"

namespace quorbly::CUtils {
namespace {

std::string storePage(const Context& ctx, std::string_view id) {
    return fmt::format("{}/store/apps/details?id={}", ctx.settings.storeHost, id);
}

}  // namespace

bool isInternetOn(Context& ctx) {
    return ctx.internet.Status();
}

// Without `launch` it only asks whether the app is there. With it, the app is started, and the
// answer says whether that worked.
bool IsAppInstalled(Context& ctx, std::string_view package, bool launch) {
    Device& device = ctx.services.device;
    if (!launch) return device.isAppInstalled(package);
    if (device.launchApp(package)) return true;
    ctx.log.debug("[Exception] App Installed :{} cannot be started", package);
    return false;
}

void PushNotification(Context& ctx, int id) {
    ctx.services.device.pushNotification(id);
}

std::string GetStoreLink(const Context& ctx) {
    return storePage(ctx, ctx.consts.Android_Package_ID);
}

void OpenStore(Context& ctx) {
    OpenURL(ctx, GetStoreLink(ctx));
}

void OpenStore(Context& ctx, std::string_view id) {
    OpenURL(ctx, storePage(ctx, id));
}

void OpenURL(Context& ctx, std::string_view url) {
    // The query of a support mail holds the player's details.
    if (!ctx.services.device.openUrl(url)) ctx.log.error("Cannot open {}", url.substr(0, url.find('?')));
}

// `OpenURL` gives no result, so the flag means that the player was sent to the store, not that a
// rating was given. `LikeFacebookPage` works the same way.
void RateGame(Context& ctx) {
    OpenStore(ctx);
    SetRateGame(ctx);
}

void LikeFacebookPage(Context& ctx, std::string_view url) {
    OpenURL(ctx, url);
    SetLikeFbPage(ctx, url);
}

// Answers a path without a host. The leading "g" opens the query, so each optional part can start
// with "&": id 7 with width 100 gives "/7/picture?g&width=100&redirect=false".
std::string GetFacePictureURL(std::string_view id, std::optional<int> width, std::optional<int> height,
                              std::optional<std::string_view> type) {
    std::string path = fmt::format("/{}/picture?g", id);
    if (width) path += fmt::format("&width={}", *width);
    if (height) path += fmt::format("&height={}", *height);
    if (type) path += fmt::format("&type={}", *type);
    return path + "&redirect=false";
}

}  // namespace quorbly::CUtils
