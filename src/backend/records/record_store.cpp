#include "backend/records/record_store.h"

#include <algorithm>
#include <sstream>

#include "backend/refusal.h"
#include "platform/services/wire/json_text.h"

namespace quorbly::backend {
namespace {

using wire::Json;

constexpr std::size_t kMaxPathBytes = 256;
/// A transaction sends the old and the new record in one body.
constexpr std::size_t kMaxRecordBytes = wire::kMaxBodyBytes / 2 - kMaxPathBytes;

std::string selectorOf(const std::string& field) {
    const bool plain = std::ranges::all_of(field, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    require(plain && !field.empty(), wire::kBadRequest, "not a field to order by");
    return "$." + field;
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
    elements.resize(3);
    return {elements[0], elements[1], elements[2]};
}

Json RecordStore::get(const RecordPath& path) {
    const auto text =
        database_.text("SELECT value FROM records WHERE collection = ? AND key = ?", {path.collection, path.key});
    Json record = text ? Json::parse(*text) : Json();
    if (path.field.empty()) return record;
    return record.contains(path.field) ? record[path.field] : Json();
}

void RecordStore::put(const RecordPath& path, const Json& value) {
    if (!path.field.empty()) {
        Json record = get({path.collection, path.key});
        if (!record.is_object()) record = Json::object();
        record[path.field] = value;
        if (value.is_null()) record.erase(path.field);
        return put({path.collection, path.key}, record.empty() ? Json() : record);
    }
    if (value.is_null()) {
        database_.run("DELETE FROM records WHERE collection = ? AND key = ?", {path.collection, path.key});
        return;
    }
    const std::string text = wire::encode(value);
    require(text.size() <= kMaxRecordBytes, wire::kTooLarge, "the record is too large");
    database_.run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {path.collection, path.key, text});
}

void RecordStore::clear(std::string_view collection) {
    database_.run("DELETE FROM records WHERE collection = ?", {collection});
}

Json RecordStore::all(std::string_view collection) {
    Json records;
    for (const auto& row : database_.run("SELECT key, value FROM records WHERE collection = ?", {collection})) {
        records[row[0]] = Json::parse(row[1]);
    }
    return records;
}

Json RecordStore::range(std::string_view collection, const Range& range) {
    const std::int64_t direction = range.fromEnd ? -1 : 1;
    auto rows = database_.run(
        "SELECT key, value FROM records WHERE collection = ?1 AND json_extract(value, ?2) BETWEEN ?3 AND ?4 "
        "ORDER BY json_extract(value, ?2) * ?5, rowid * -?5 LIMIT ?6",
        {collection, selectorOf(range.orderBy), range.startAt, range.endAt, direction, range.limit});
    if (range.fromEnd) std::ranges::reverse(rows);
    Json entries = Json::array();
    for (const auto& row : rows) entries.push_back({{"key", row[0]}, {"value", Json::parse(row[1])}});
    return entries;
}

std::int64_t RecordStore::countAbove(std::string_view collection, const std::string& field, double threshold) {
    return database_.number("SELECT count(*) FROM records WHERE collection = ? AND json_extract(value, ?) > ?",
                            {collection, selectorOf(field), threshold});
}

Json RecordStore::matching(std::string_view collection, const std::string& field, const Json& values) {
    Json records = Json::array();
    for (const auto& row : database_.run("SELECT value FROM records WHERE collection = ? AND "
                                         "json_extract(records.value, ?) IN (SELECT atom FROM json_each(?)) LIMIT 1000",
                                         {collection, selectorOf(field), wire::encode(values)})) {
        records.push_back(Json::parse(row[0]));
    }
    return records;
}

}  // namespace quorbly::backend
