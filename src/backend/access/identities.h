// Who is asking, and what is theirs. A user id belongs to the device that first used it, and to that device's account.
#pragma once

#include <string>
#include <string_view>

#include "backend/storage/database.h"

namespace quorbly::backend {

struct Caller {
    std::string device;
    std::string account;  ///< Empty when the device is not signed in.
};

class Identities {
public:
    explicit Identities(Database& database) : database_(database) {}

    /// The new device's credential, of which only a hash is kept.
    std::string registerDevice();
    /// Refuses a credential that it does not know.
    Caller authenticate(std::string_view credential);

    /// The user id of the token's account, which is made at the token's first use.
    std::string signIn(const Caller& caller, std::string_view token);
    void signOut(const Caller& caller);

    /// Refuses a user id that is somebody else's.
    void requireAccess(const Caller& caller, std::string_view userId);
    /// The same, and makes an id that is nobody's the caller's.
    void claim(const Caller& caller, std::string_view userId);
    bool owns(const Caller& caller, std::string_view userId);

private:
    Database& database_;
};

}  // namespace quorbly::backend
