// Signs the player in to the hosted authentication service, and tells how that went.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/event.h"
#include "platform/engine/core/log.h"
#include "platform/services/hosted/authentication.h"

namespace quorbly {

class CloudAuthenticator : public Tracked {
public:
    CloudAuthenticator(Authentication& service, const Log& log) : service_(service), log_(log) {}

    Event<const AuthenticatedUser&> signinSuccess;
    Event<const std::string&> signinFailed;

    /// Takes up the user who is still signed in from an earlier run.
    void Initialize();
    /// The service takes the social network's access token as the credential.
    void SignInFacebook(const std::string& accessToken) { SignIn(accessToken); }
    void SignIn(const std::string& credential);
    void SignOut();

    [[nodiscard]] bool isLoggedIn() const { return user_.has_value(); }
    [[nodiscard]] const std::optional<AuthenticatedUser>& user() const { return user_; }

private:
    Authentication& service_;
    const Log& log_;
    std::optional<AuthenticatedUser> user_;
};

}  // namespace quorbly
