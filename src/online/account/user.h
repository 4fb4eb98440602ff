// The account record: who the player is, as far as the cloud knows.
#pragma once

#include <string>

#include "platform/engine/core/event.h"
#include "platform/engine/draw/sprite.h"

namespace quorbly {

struct AuthenticatedUser;
struct Context;

/// The account as the screens read it.
class IUser {
public:
    virtual ~IUser() = default;

    [[nodiscard]] virtual const std::string& name() const = 0;
    [[nodiscard]] virtual const std::string& mail() const = 0;
    /// Empty while no account is signed in.
    [[nodiscard]] virtual const std::string& userID() const = 0;
    [[nodiscard]] virtual bool isFacebookLoggedIn() const = 0;
    /// Empty when the account has no picture.
    [[nodiscard]] virtual const Sprite& profilePic() const = 0;

    Event<> detailsUpdated;
};

class User final : public IUser {
public:
    explicit User(Context& ctx) : ctx_(ctx) {}

    [[nodiscard]] const std::string& name() const override { return name_; }
    [[nodiscard]] const std::string& mail() const override { return mail_; }
    [[nodiscard]] const std::string& userID() const override { return userID_; }
    [[nodiscard]] bool isFacebookLoggedIn() const override { return isFBLoggedIn_; }
    [[nodiscard]] const Sprite& profilePic() const override { return profilePic_; }

    /// Reads everything but the user id, which only the authentication service gives.
    void LoadProfile();
    void Save();
    void UpdateDetails(const AuthenticatedUser& user);
    void UpdateName(std::string name) { name_ = std::move(name); }
    void FacebookLoginStatusChanged(bool status) { isFBLoggedIn_ = status; }
    void UpdateProfilePicture(std::string png);

private:
    Context& ctx_;
    std::string name_;
    std::string mail_;
    std::string userID_;
    bool isFBLoggedIn_ = false;
    Sprite profilePic_;
};

/// The picture in the profile picture file; empty when there is no such file.
Sprite loadProfilePicture(const Context& ctx);
void deleteProfilePicture(const Context& ctx);

}  // namespace quorbly
