/*
 * Keeps the signed-in user in step with the authentication service, from start-up through sign-in
 * to sign-out.
 */
#include "online/account/cloud_authenticator.h"

namespace quorbly {

void CloudAuthenticator::Initialize() {
    user_ = service_.currentUser();
    log_.debug("[auth] {}", user_ ? "A user is signed in" : "No user is signed in");
}

void CloudAuthenticator::SignIn(const std::string& credential) {
    const auto onAnswer = [this](const Answer<AuthenticatedUser>& answer) {
        // A failed attempt leaves an earlier user in place.
        if (!answer.ok()) return signinFailed(answer.error);
        // Stored before the event is raised, so its listeners already find isLoggedIn true.
        user_ = answer.value;
        signinSuccess(answer.value);
    };
    service_.signIn(credential, {*this, onAnswer});
}

void CloudAuthenticator::SignOut() {
    service_.signOut();
    user_.reset();
    log_.debug("[auth] Signed out");
}

}  // namespace quorbly
