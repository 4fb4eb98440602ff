// The records as they are kept: JSON values by collection and key, with no regard to who asks.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backend/storage/database.h"

namespace quorbly::backend {

inline constexpr char kProgress[] = "user_progress";
inline constexpr char kMultiplayerProgress[] = "multiplayer_progress";
inline constexpr char kScores[] = "weekly_leaderboard";
inline constexpr char kRewards[] = "weekly_rewards";
inline constexpr char kWeekEnd[] = "lb_endtime";  ///< A single value, under the empty key.

struct RecordPath {
    std::string collection;
    std::string key;
    std::string field;  ///< Empty for the whole record.

    /// Reads "collection/key/field". Empty elements are skipped; a path that is too long or too deep is refused.
    static RecordPath parse(std::string_view text);
};

struct Range {
    std::string orderBy;
    double startAt = std::numeric_limits<double>::lowest();
    double endAt = std::numeric_limits<double>::max();
    std::int64_t limit = 0;
    bool fromEnd = false;
};

/// Every weekly score in order, so that a rank is a search and not a count over the whole board. It holds what the
/// database holds, and is read again from there after any change that it could not follow.
class ScoreTally {
public:
    /// Loads the scores when it does not know them.
    std::int64_t countAbove(double score, Database& database);
    void replace(std::optional<double> before, std::optional<double> after);
    void clear();
    void forget() { sorted_.reset(); }

private:
    std::optional<std::vector<double>> sorted_;
};

class RecordStore {
public:
    explicit RecordStore(Database& database) : database_(database) {}

    /// As the database's own, and keeps the tally of scores true when the changes are undone.
    void transaction(const std::function<void()>& changes);

    /// Null when nothing is stored there.
    nlohmann::json get(const RecordPath& path);
    /// Null removes.
    void put(const RecordPath& path, const nlohmann::json& value);
    void clear(std::string_view collection);
    /// An object of every record of a small collection, by key; null when there is none.
    nlohmann::json all(std::string_view collection);
    /// An array of {"key", "value"}, lowest first. Of equal records, the one that got there first counts as higher.
    nlohmann::json range(std::string_view collection, const Range& range);
    /// How many weekly scores are higher.
    std::int64_t scoresAbove(double score);
    /// An array of the records whose `field` is in the array `values`.
    nlohmann::json matching(std::string_view collection, const std::string& field, const nlohmann::json& values);

private:
    Database& database_;
    /// Every use is inside a transaction of the database, whose lock keeps it whole when several threads ask.
    ScoreTally tally_;
};

}  // namespace quorbly::backend
