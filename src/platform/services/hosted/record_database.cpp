/*
 * Turns record operations into posts through the device session and unwraps their answers. Plain
 * operations go through `request`. A transaction reads the value, lets the caller's merge change a
 * copy, and writes it back along with the value it started from; when that write meets a conflict,
 * `attempt` runs again on the value that won.
 */
#include "platform/services/hosted/record_database.h"

#include "platform/services/wire/json_text.h"
#include "platform/services/wire/routes.h"

namespace quorbly {
namespace {

using wire::Json;

// Counts writes, the first included, so a much contested record cannot keep a transaction going
// forever.
constexpr int kMaxAttempts = 25;

/// A write that lost a race is refused with the value that won, so an error may come with a value.
Answer<Json> answerOf(const HttpResponse& response) {
    Json body = wire::decodeObject(response.body);
    // A body without "value" is an error even when the response succeeded. A stored null still has
    // the key, so it passes as a value.
    if (!body.contains("value")) return {.error = response.ok() ? kUnreadableAnswer : response.error};
    return {std::move(body["value"]), response.error};
}

}  // namespace

// Copied into the callback of each request, so it carries its own state from one attempt to the
// next.
struct RecordDatabase::Transaction {
    std::string path;
    Merge merge;
    OnAnswer onAnswer;
    int attemptsLeft = kMaxAttempts;
};

void RecordDatabase::read(const std::string& path, OnAnswer onAnswer) {
    request(wire::kReadRecordPath, {{"path", path}}, std::move(onAnswer));
}

void RecordDatabase::set(const std::string& path, const Json& value, OnAnswer onAnswer) {
    request(wire::kWriteRecordPath, {{"path", path}, {"value", value}}, std::move(onAnswer));
}

// Writing null is what removes a record, in line with `read`, which answers null for an empty
// path.
void RecordDatabase::remove(const std::string& path, OnAnswer onAnswer) {
    set(path, nullptr, std::move(onAnswer));
}

void RecordDatabase::range(const std::string& collection, const RecordRange& range, OnAnswer onAnswer) {
    Json body = {{"path", collection}, {"orderBy", range.orderBy}, {"limit", range.limit}, {"fromEnd", range.fromEnd}};
    if (range.startAt) body["startAt"] = *range.startAt;
    if (range.endAt) body["endAt"] = *range.endAt;
    request(wire::kRecordRangePath, body, std::move(onAnswer));
}

void RecordDatabase::transact(const std::string& path, Merge merge, OnAnswer onAnswer) {
    ++openTransactions_;
    auto onEnded = [this, onAnswer = std::move(onAnswer)](const Answer<Json>& answer) {
        // Every ending passes through here, so the count must not be lowered elsewhere. It drops
        // before the caller's callback, which therefore no longer sees this transaction as open.
        --openTransactions_;
        onAnswer(answer);
    };
    const Transaction transaction{path, std::move(merge), {*this, std::move(onEnded)}};
    read(path, {*this, [this, transaction](const Answer<Json>& current) {
                    if (!current.ok()) return transaction.onAnswer(current);
                    attempt(transaction, current.value);
                }});
}

void RecordDatabase::attempt(Transaction transaction, const Json& current) {
    // The merge works on a copy because `current` is still needed unchanged, as "expected" or as
    // the answer to an abort.
    Json merged = current;
    if (!transaction.merge(merged)) return transaction.onAnswer({current, "The transaction was aborted"});
    --transaction.attemptsLeft;
    auto onWritten = [this, transaction](const HttpResponse& response) {
        const Answer<Json> answer = answerOf(response);
        // Say 5 was read and merged to 6, but another writer stored 7: the refusal brings 7, and
        // the merge runs on that without a new read. After the 25th conflict the caller gets the
        // error.
        if (response.status == wire::kConflict && transaction.attemptsLeft > 0)
            return attempt(transaction, answer.value);
        transaction.onAnswer(answer);
    };
    session_.post(wire::kWriteRecordPath,
                  wire::encode({{"path", transaction.path}, {"value", merged}, {"expected", current}}),
                  {*this, onWritten});
}

void RecordDatabase::request(const char* route, const Json& body, OnAnswer onAnswer) {
    session_.post(route, wire::encode(body),
                  {*this, [onAnswer](const HttpResponse& response) { onAnswer(answerOf(response)); }});
}

}  // namespace quorbly
