/*
 * Answers reads, writes and range requests on the stored records. The request's path becomes a
 * RecordPath, the rules for its collection are checked, and only then does the store give or take
 * a value. A broken rule throws out of require, so nothing after it runs. A write does its check,
 * its comparison and its change in one store transaction, so that what was checked still holds
 * when the value is stored.
 */
#include "backend/records/record_service.h"

#include "backend/refusal.h"
#include "platform/services/wire/json_text.h"

namespace quorbly::backend {
namespace {

using wire::Json;

constexpr std::int64_t kMaxRangeLength = 100;
constexpr std::size_t kMaxScoreBytes = 1024;

wire::Response valueResponse(const Json& value) {
    return {.body = wire::encode({{"value", value}})};
}

// On a read, only these collections are tied to the caller. A score or a reward is given to
// whoever names its key.
bool isPrivate(const RecordPath& path) {
    return path.collection == kProgress || path.collection == kMultiplayerProgress;
}

// RecordPath::parse accepts whatever name it is given, so unknown collections are stopped here, as
// is an empty path.
RecordPath pathOf(const Json& request) {
    RecordPath path = RecordPath::parse(request.at("path").get<std::string>());
    require(isPrivate(path) || path.collection == kScores || path.collection == kRewards || path.collection == kWeekEnd,
            wire::kNotFound, "no such collection");
    return path;
}

/// Other players read a score, and take its "user_id" for its author.
void requireScore(const RecordPath& path, const Json& value) {
    // Writing one field would pass by the checks below, which need the whole record.
    require(path.field.empty(), wire::kBadRequest, "a score is written whole");
    if (value.is_null()) return;
    require(value.at("score").is_number_integer(), wire::kBadRequest, "a score is a whole number");
    // The leaderboard rewards the key while readers look at "user_id", so the two must agree: a
    // score under "17" has to carry "17".
    require(wire::textAt(value, "user_id") == path.key, wire::kForbidden, "a score carries its owner's user id");
    require(wire::encode(value).size() <= kMaxScoreBytes, wire::kTooLarge, "the score record is too large");
}

}  // namespace

wire::Response RecordService::read(const Caller& caller, const Json& request) {
    const RecordPath path = pathOf(request);
    if (path.collection == kRewards && path.key.empty()) return valueResponse(store_.all(kRewards));
    // The week end lives under the empty key, so it alone passes here without one.
    require(!path.key.empty() || path.collection == kWeekEnd, wire::kForbidden, "that collection is not read whole");
    if (isPrivate(path)) identities_.requireAccess(caller, path.key);
    return valueResponse(store_.get(path));
}

wire::Response RecordService::write(const Caller& caller, const Json& request) {
    const RecordPath path = pathOf(request);
    const Json& value = request.at("value");
    // A successful write echoes its value. A conflict replaces this answer with the stored value,
    // from which the client can try again.
    wire::Response response = valueResponse(value);
    store_.transaction([&] {
        // Comes before the comparison, so that a caller who is refused does not learn the current
        // value from a conflict.
        authorizeWrite(caller, path, value);
        const Json current = store_.get(path);
        // A missing record reads as null, so an "expected" of null means "only if nothing is
        // there". For a path with a field, only that field is compared.
        if (request.contains("expected") && request["expected"] != current) {
            response = {wire::kConflict, wire::encode({{"error", "the record has changed"}, {"value", current}})};
        } else {
            store_.put(path, value);
        }
    });
    return response;
}

wire::Response RecordService::range(const Json& request) {
    require(pathOf(request).collection == kScores, wire::kForbidden, "only the scores are read by range");
    Range range{.orderBy = request.at("orderBy"), .fromEnd = request.value("fromEnd", false)};
    range.startAt = request.value("startAt", range.startAt);
    range.endAt = request.value("endAt", range.endAt);
    const Json& limit = request.at("limit");
    // The type is tested first, so 10.5 or a string is refused; 1 and 100 pass, 0 and 101 do not.
    require(limit.is_number_integer() && limit >= 1 && limit <= kMaxRangeLength, wire::kBadRequest,
            "the limit is out of range");
    range.limit = limit;
    return valueResponse(store_.range(kScores, range));
}

void RecordService::authorizeWrite(const Caller& caller, const RecordPath& path, const Json& value) {
    require(!path.key.empty() && path.collection != kWeekEnd, wire::kForbidden, "that path is read-only");
    if (path.collection == kRewards) {
        const Json reward = store_.get({kRewards, path.key});
        const bool collects = value.is_null() && path.field.empty();
        // A reward that is already gone may be removed again, so a repeated collection still
        // succeeds. A reward that exists needs its owner.
        require(collects && (reward.is_null() || identities_.owns(caller, wire::textAt(reward, "user_id"))),
                wire::kForbidden, "a reward is only removed, by its winner");
        return;
    }
    if (path.collection == kScores) requireScore(path, value);
    identities_.claim(caller, path.key);
}

}  // namespace quorbly::backend
