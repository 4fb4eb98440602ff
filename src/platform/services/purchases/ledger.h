// The purchase service's own record: what the player owns, and the purchases that the game has not yet confirmed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/core/clock.h"

namespace quorbly {

struct Transaction {
    std::string id;  ///< No two purchases share one.
    std::string productId;
};

/// A change is in the file before it is in this object. One that cannot be written answers false and changes nothing.
class Ledger {
public:
    /// Nothing when the file is there and cannot be read. A damaged one is moved aside, and an empty ledger begins.
    static std::optional<Ledger> open(std::filesystem::path file);

    [[nodiscard]] const std::set<std::string, std::less<>>& owned() const { return contents_.owned; }
    /// Oldest first.
    [[nodiscard]] const std::vector<Transaction>& pending() const { return contents_.pending; }

    [[nodiscard]] bool record(const std::string& productId, bool ownedForGood, UtcTime now);
    [[nodiscard]] bool finish(std::string_view transactionId);

private:
    struct Contents {
        std::int64_t serial = 0;
        std::set<std::string, std::less<>> owned;
        std::vector<Transaction> pending;
    };

    Ledger(std::filesystem::path file, Contents contents) : file_(std::move(file)), contents_(std::move(contents)) {}
    static std::optional<Contents> parse(std::string_view text);
    bool store(Contents next);

    std::filesystem::path file_;
    Contents contents_;
};

}  // namespace quorbly
