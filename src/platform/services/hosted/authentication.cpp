/*
 * Exchanges an access token for a user id, which the secret store then keeps as the sign of being
 * signed in. Requests go through the device session, so the server knows which device is asking.
 */
#include "platform/services/hosted/authentication.h"

#include "platform/services/storage/encrypted_preference_store.h"
#include "platform/services/wire/json_text.h"
#include "platform/services/wire/routes.h"

namespace quorbly {

std::optional<AuthenticatedUser> Authentication::currentUser() const {
    std::string id = secrets_.getString(storeKey());
    if (id.empty()) return std::nullopt;
    return AuthenticatedUser{std::move(id)};
}

void Authentication::signIn(const std::string& accessToken, Callback<Answer<AuthenticatedUser>> onAnswer) {
    auto onResponse = [this, onAnswer](const HttpResponse& response) {
        const std::string id = wire::textAt(wire::decodeObject(response.body), "userId");
        // A failed response passes on its own error; one that succeeded without a user id counts
        // as unreadable.
        if (!response.ok() || id.empty())
            return onAnswer({.error = response.ok() ? kUnreadableAnswer : response.error});
        secrets_.setString(storeKey(), id);
        onAnswer({.value = {id}});
    };
    session_.post(wire::kSignInPath, wire::encode({{"token", accessToken}}), {*this, onResponse});
}

void Authentication::signOut() {
    // Erased without waiting for the server, so the device is signed out even when offline.
    secrets_.erase(storeKey());
    session_.post(wire::kSignOutPath, "{}", {});
}

std::string Authentication::storeKey() const {
    // The address in the key keeps accounts on different servers apart.
    return "account@" + session_.serverAddress();
}

}  // namespace quorbly
