// Signing this device in to an account, whose records it then shares with the account's other devices.
#pragma once

#include <optional>
#include <string>

#include "platform/services/hosted/device_session.h"

namespace quorbly {

/// The server gives only the id: it asks no social network for a name or an address.
struct AuthenticatedUser {
    std::string id;
    std::string name;
    std::string email;
};

class Authentication : public Tracked {
public:
    Authentication(DeviceSession& session, EncryptedPreferenceStore& secrets) : session_(session), secrets_(secrets) {}

    /// Survives a restart.
    [[nodiscard]] std::optional<AuthenticatedUser> currentUser() const;
    /// The token is the account's secret, of 16 characters or more: the same token is the same account.
    void signIn(const std::string& accessToken, Callback<Answer<AuthenticatedUser>> onAnswer);
    void signOut();

private:
    [[nodiscard]] std::string storeKey() const;

    DeviceSession& session_;
    EncryptedPreferenceStore& secrets_;
};

}  // namespace quorbly
