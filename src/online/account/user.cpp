/*
 * Holds the account in memory and moves it between the preferences, the picture file and the
 * screens, which learn of changes through detailsUpdated.
 */
#include "online/account/user.h"

#include "platform/engine/core/files.h"
#include "platform/services/hosted/authentication.h"
#include "state/context.h"

namespace quorbly {
namespace {

constexpr const char* kPictureName = "profile_picture";

std::filesystem::path pictureFile(const Context& ctx) {
    return ctx.services.persistentFolder / Const::ProfilePicture;
}

}  // namespace

void User::LoadProfile() {
    name_ = ctx_.prefs.User_Name();
    mail_ = ctx_.prefs.Player_EMail();
    isFBLoggedIn_ = ctx_.prefs.isFacebookLoggedIn();
    // A picture file is ignored while the stored flag says signed out.
    profilePic_ = isFBLoggedIn_ ? loadProfilePicture(ctx_) : nullptr;
    detailsUpdated();
}

void User::Save() {
    ctx_.prefs.Player_ID.set(userID_);
    ctx_.prefs.Player_EMail.set(mail_);
    ctx_.prefs.User_Name.set(name_);
    detailsUpdated();
}

void User::UpdateDetails(const AuthenticatedUser& user) {
    // Changes memory only and raises no event; Save does both. An empty user clears these three
    // fields, which is how a logout uses it.
    name_ = user.name;
    mail_ = user.email;
    userID_ = user.id;
}

void User::UpdateProfilePicture(std::string png) {
    // A failed write is only logged, so the picture still shows in this run. The bytes are moved
    // away just below, so the write has to come first.
    if (!writeFile(pictureFile(ctx_), png)) ctx_.log.error("[user] The profile picture could not be stored");
    profilePic_ = makeSprite(kPictureName, std::move(png));
    detailsUpdated();
}

Sprite loadProfilePicture(const Context& ctx) {
    std::optional<std::string> bytes = readFile(pictureFile(ctx));
    return bytes ? makeSprite(kPictureName, std::move(*bytes)) : nullptr;
}

void deleteProfilePicture(const Context& ctx) {
    std::error_code error;
    // With an error code instead of exceptions, a file that is already gone does not count as an
    // error.
    std::filesystem::remove(pictureFile(ctx), error);
    if (error) ctx.log.error("[user] The profile picture could not be deleted: {}", error.message());
}

}  // namespace quorbly
