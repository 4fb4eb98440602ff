/*
 * Keeps JSON records as text in one SQL table, found by collection and key, and answers lookups,
 * ordered ranges and matches on a field. Beside the table, the weekly scores are held sorted in
 * memory so that ranks are quick to find. Writes and clears of the score collection change both
 * within one transaction. If a transaction fails, the sorted copy is thrown away, and the next
 * count loads it from the table again.
 */
#include "backend/records/record_store.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "backend/refusal.h"
#include "platform/services/wire/json_text.h"

namespace quorbly::backend {
namespace {

using wire::Json;

// Also set aside in the limit below: two records of the greatest size still leave twice this many
// bytes of the body.
constexpr std::size_t kMaxPathBytes = 256;
/// A transaction sends the old and the new record in one body.
constexpr std::size_t kMaxRecordBytes = wire::kMaxBodyBytes / 2 - kMaxPathBytes;

/// Written into the statement rather than bound, so that the indexes on a record's score and social id serve it. They
/// hold only the records that are JSON, so that a record that is not stops no write, and a statement that is to use
/// them says `json_valid(value)` too.
std::string fieldOf(const std::string& field) {
    // The name becomes part of the SQL text, so a quote or a dot must not get through: either
    // could change the statement or the JSON path. The parameter is an unsigned char because
    // isalnum is undefined for negative values.
    const bool plain = std::ranges::all_of(field, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    require(plain && !field.empty(), wire::kBadRequest, "not a field to order by");
    return fmt::format("json_extract(value, '$.{}')", field);
}

// A null record, as for a removal, or one without a numeric score gives nothing, so the tally
// gains or loses no entry for it.
std::optional<double> scoreOf(const Json& record) {
    const Json* score = record.is_object() && record.contains("score") ? &record["score"] : nullptr;
    return score && score->is_number() ? std::optional(score->get<double>()) : std::nullopt;
}

}  // namespace

RecordPath RecordPath::parse(std::string_view text) {
    require(text.size() <= kMaxPathBytes, wire::kBadRequest, "the path is too long");
    require(std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c) != 0; }), wire::kBadRequest,
            "the path has control characters");
    std::vector<std::string> elements;
    std::istringstream rest{std::string{text}};
    for (std::string element; std::getline(rest, element, '/');) {
        if (!element.empty()) elements.push_back(element);
    }
    require(elements.size() <= 3, wire::kBadRequest, "the path is too deep");
    // Missing elements become empty strings: "weekly_rewards//3/" gives the collection, the key
    // "3" and no field, which means the whole record.
    elements.resize(3);
    return {elements[0], elements[1], elements[2]};
}

std::int64_t ScoreTally::countAbove(double score, Database& database) {
    if (!sorted_) {
        std::vector<double> scores;
        // json_extract fails on text that is not JSON, and SQL does not promise to test the parts
        // of an AND in order. The CASE makes sure that the validity test comes first.
        for (const auto& row : database.run(
                 "SELECT json_extract(value, '$.score') FROM records WHERE collection = ? AND json_valid(value) AND "
                 "CASE WHEN json_valid(value) THEN typeof(json_extract(value, '$.score')) END IN ('integer', 'real')",
                 {kScores})) {
            scores.push_back(std::strtod(row[0].c_str(), nullptr));
        }
        std::ranges::sort(scores);
        sorted_ = std::move(scores);
    }
    // The search lands behind equal scores, so only higher ones count: in 5, 8, 8, 12 the score 8
    // has one above it.
    return sorted_->end() - std::ranges::upper_bound(*sorted_, score);
}

void ScoreTally::replace(std::optional<double> before, std::optional<double> after) {
    // Before the first load there is nothing to keep up to date, since the load will read the
    // changed table.
    if (!sorted_) return;
    if (before) {
        const auto found = std::ranges::lower_bound(*sorted_, *before);
        // An old score that is not in the list means that the list no longer matches the table, so
        // it is dropped rather than patched.
        if (found == sorted_->end() || *found != *before) return forget();
        sorted_->erase(found);
    }
    if (after) sorted_->insert(std::ranges::upper_bound(*sorted_, *after), *after);
}

void ScoreTally::clear() {
    // An empty list is knowledge, unlike the state after forget: the next count finds no scores
    // and reads nothing.
    sorted_.emplace();
}

void RecordStore::transaction(const std::function<void()>& changes) {
    try {
        database_.transaction(changes);
    } catch (...) {
        // The tally may already have followed changes that the database has undone. The exception
        // still goes on to the caller.
        tally_.forget();
        throw;
    }
}

Json RecordStore::get(const RecordPath& path) {
    const auto text =
        database_.text("SELECT value FROM records WHERE collection = ? AND key = ?", {path.collection, path.key});
    Json record = text ? Json::parse(*text) : Json();
    if (path.field.empty()) return record;
    // A record that is not an object contains no field, so it reads as null here too.
    return record.contains(path.field) ? record[path.field] : Json();
}

void RecordStore::put(const RecordPath& path, const Json& value) {
    // A field is written by reading the record, changing it and storing it whole, so callers that
    // share a record need a transaction around the call, as RecordService::write has. Removing the
    // last field removes the record: {"a": 1} with "a" set to null becomes empty and its row is
    // deleted. A stored value that is not an object gives way to a new object.
    if (!path.field.empty()) {
        Json record = get({path.collection, path.key});
        if (!record.is_object()) record = Json::object();
        record[path.field] = value;
        if (value.is_null()) record.erase(path.field);
        return put({path.collection, path.key}, record.empty() ? Json() : record);
    }
    const std::string text = value.is_null() ? std::string() : wire::encode(value);
    require(text.size() <= kMaxRecordBytes, wire::kTooLarge, "the record is too large");
    transaction([&] {
        const bool score = path.collection == kScores;
        // Has to be read before the row changes, since the tally finds the entry to remove by its
        // old score.
        const std::optional<double> before = score ? scoreOf(get(path)) : std::nullopt;
        if (value.is_null()) {
            database_.run("DELETE FROM records WHERE collection = ? AND key = ?", {path.collection, path.key});
        } else {
            // Replacing a row gives it a new rowid, so a player who raises a score to one that
            // others hold counts as having come later. The range below orders equal scores by
            // that.
            database_.run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {path.collection, path.key, text});
        }
        if (score) tally_.replace(before, scoreOf(value));
    });
}

void RecordStore::clear(std::string_view collection) {
    transaction([&] {
        database_.run("DELETE FROM records WHERE collection = ?", {collection});
        if (collection == kScores) tally_.clear();
    });
}

Json RecordStore::all(std::string_view collection) {
    Json records;
    for (const auto& row : database_.run("SELECT key, value FROM records WHERE collection = ?", {collection})) {
        records[row[0]] = Json::parse(row[1]);
    }
    return records;
}

Json RecordStore::range(std::string_view collection, const Range& range) {
    const std::string field = fieldOf(range.orderBy);
    // The limit has to cut at the wanted end, so fromEnd sorts downwards and the rows are reversed
    // afterwards; the result rises either way. The rowid order flips along with it. If B and then
    // C reach 9 and A has 5, the top two come from the query as B, C and are returned as C, B,
    // with B the higher.
    const std::string sql = fmt::format(
        "SELECT key, value FROM records WHERE collection = ? AND json_valid(value) AND {0} BETWEEN ? AND ? "
        "ORDER BY {0} {1}, rowid {2} LIMIT ?",
        field, range.fromEnd ? "DESC" : "ASC", range.fromEnd ? "ASC" : "DESC");
    auto rows = database_.run(sql.c_str(), {collection, range.startAt, range.endAt, range.limit});
    if (range.fromEnd) std::ranges::reverse(rows);
    Json entries = Json::array();
    for (const auto& row : rows) entries.push_back({{"key", row[0]}, {"value", Json::parse(row[1])}});
    return entries;
}

std::int64_t RecordStore::scoresAbove(double score) {
    std::int64_t count = 0;
    transaction([&] { count = tally_.countAbove(score, database_); });
    return count;
}

Json RecordStore::matching(std::string_view collection, const std::string& field, const Json& values) {
    Json records = Json::array();
    // The values travel as one bound JSON array that json_each unfolds, so a list of any length
    // needs the same statement. Types count in the comparison: the number 5 does not match the
    // string "5". The rows come in no promised order.
    const std::string sql = fmt::format(
        "SELECT value FROM records WHERE collection = ? AND json_valid(value) AND {} IN (SELECT atom FROM "
        "json_each(?)) "
        "LIMIT 1000",
        fieldOf(field));
    for (const auto& row : database_.run(sql.c_str(), {collection, wire::encode(values)})) {
        records.push_back(Json::parse(row[0]));
    }
    return records;
}

}  // namespace quorbly::backend
