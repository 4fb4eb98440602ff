/*
 * Decides from the installed and the announced version whether the update dialog should open, and
 * whether it asks for an update or marks one as done. The outcome goes to remoteVar, while the
 * preferences remember what has been handled, so that the same version does not lead to the same
 * dialog again.
 */
#include "state/updates/app_version_check.h"

#include "state/content/parsers.h"
#include "state/context.h"

namespace quorbly {
namespace {

void compareVersions(Context& ctx, double installed, double announced) {
    Prefs& prefs = ctx.prefs;
    RemoteVar& remoteVar = ctx.remoteVar;
    const bool justUpdated = announced <= installed && prefs.oldAppVersion() < installed;
    // This holds for a player with progress whose flag is not yet set; the branch below sets it,
    // so it applies once.
    const bool unrewardedVeteran = !prefs.isExsitingUser() && prefs.unlocked() != Position{};
    // The previous version is noted here because the last line of this function overwrites it.
    remoteVar.LastinstalledVersion = fmt::to_string(prefs.oldAppVersion());

    // An announced version is requested once. With 1.2 installed and 1.3 announced, the first
    // check stores 1.3, and the next one finds nothing newer and moves on to the other branches.
    if (installed < announced && announced > prefs.remoteAppVersion()) {
        ctx.log.debug("$$$$$$$$$$$$$$$$$$ Update Request");
        prefs.remoteAppVersion.set(announced);
        remoteVar.want_UpdateDialog_Open = true;
        remoteVar.is_App_Updated = false;
    } else if (justUpdated || unrewardedVeteran) {
        ctx.log.debug("$$$$$$$$$$$$$$$$$$ Update Coin");
        prefs.isGameSessionChange.set(true);
        prefs.isExsitingUser.set(true);
        remoteVar.want_UpdateDialog_Open = true;
        remoteVar.is_App_Updated = true;
    } else {
        ctx.log.debug("$$$$$$$$$$$$$$$$$$ Update false");
        remoteVar.want_UpdateDialog_Open = false;
    }
    // Stored whichever branch ran, so justUpdated cannot hold again until a higher version is
    // installed.
    prefs.oldAppVersion.set(installed);
}

}  // namespace

void CheckIfAppUpdate(Context& ctx, std::string_view builtInText, std::string_view webText) {
    ctx.log.debug("$##$$$$ Web :{} Local :{}", webText, builtInText);
    const std::optional<VersionJson> builtIn = parseVersion(builtInText);
    const std::optional<VersionJson> web = parseVersion(webText);
    // Both texts must parse; otherwise the dialog stays closed and the preferences are left
    // untouched, so a later check can still compare.
    if (builtIn && web) {
        compareVersions(ctx, builtIn->appver, web->appver);
    } else {
        ctx.remoteVar.want_UpdateDialog_Open = false;
        ctx.log.debug("CheckIfAppUpdate :");
    }
}

}  // namespace quorbly
