/*
 * Keeps devices, accounts and the ownership of user ids in the database, and checks callers
 * against them. A request first turns its credential into a `Caller` through `authenticate`, and
 * the other methods trust that value as it stands. It is a snapshot: after `signIn` or `signOut`,
 * the new account shows only in the next `authenticate`.
 */
#include "backend/access/identities.h"

#include "backend/access/secrets.h"
#include "backend/refusal.h"

namespace quorbly::backend {
namespace {

constexpr std::size_t kCredentialBytes = 32;
constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kMinTokenLength = 16;
constexpr std::int64_t kMaxIdsPerDevice = 100;

}  // namespace

std::string Identities::registerDevice() {
    std::string credential = randomHex(kCredentialBytes);
    // The hash takes no salt, so `authenticate` can find the row by hashing the presented
    // credential again. The empty account marks a guest.
    database_.run("INSERT INTO devices VALUES (?, ?, '')", {hashOf(credential), randomHex(kIdBytes)});
    return credential;
}

Caller Identities::authenticate(std::string_view credential) {
    const auto rows = database_.run("SELECT id, account FROM devices WHERE credential_hash = ?", {hashOf(credential)});
    require(!rows.empty(), wire::kUnauthorized, "unknown device");
    return {rows[0][0], rows[0][1]};
}

std::string Identities::signIn(const Caller& caller, std::string_view token) {
    require(token.size() >= kMinTokenLength, wire::kBadRequest, "the access token is too short");
    const std::string hash = hashOf(token);
    // A known token keeps its account's id; the random one is used only when no row has this hash.
    std::string account =
        database_.text("SELECT id FROM accounts WHERE token_hash = ?", {hash}).value_or(randomHex(kIdBytes));
    database_.transaction([&] {
        database_.run("INSERT OR IGNORE INTO accounts VALUES (?, ?)", {hash, account});
        // The account's id is itself a user id. Its row names no device, so it is reached only
        // through the account.
        database_.run("INSERT OR IGNORE INTO owners VALUES (?1, '', ?1)", {account});
        database_.run("UPDATE devices SET account = ? WHERE id = ?", {account, caller.device});
        // The guest's statistics follow the player to the account's other devices.
        database_.run("UPDATE owners SET account = ? WHERE device = ? AND account = ''", {account, caller.device});
    });
    return account;
}

void Identities::signOut(const Caller& caller) {
    // Only the device's link to the account goes. Ids that the device claimed stay its own through
    // the `device` column of `owners`.
    database_.run("UPDATE devices SET account = '' WHERE id = ?", {caller.device});
}

bool Identities::owns(const Caller& caller, std::string_view userId) {
    // Guests all have the empty account, so without the test for '' each guest would own the ids
    // of every other guest.
    return database_.number("SELECT device = ?2 OR (account = ?3 AND ?3 != '') FROM owners WHERE user_id = ?1",
                            {userId, caller.device, caller.account}) != 0;
}

void Identities::requireAccess(const Caller& caller, std::string_view userId) {
    const bool unclaimed = !database_.text("SELECT 1 FROM owners WHERE user_id = ?", {userId});
    require(unclaimed || owns(caller, userId), wire::kForbidden, "that record belongs to another player");
}

void Identities::claim(const Caller& caller, std::string_view userId) {
    // An id that is already the caller's must not count against the limit or be inserted twice.
    // Past this line, `requireAccess` lets through only ids without an owner.
    if (owns(caller, userId)) return;
    requireAccess(caller, userId);
    // With 99 ids the device may claim one more; with 100 it is refused.
    require(database_.number("SELECT count(*) FROM owners WHERE device = ?", {caller.device}) < kMaxIdsPerDevice,
            wire::kForbidden, "this device has too many user ids");
    database_.run("INSERT INTO owners VALUES (?, ?, ?)", {userId, caller.device, caller.account});
}

}  // namespace quorbly::backend
