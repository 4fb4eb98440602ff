// The hosted records, as JSON values by path: "user_progress/ID", or one field, as in "user_progress/ID/9|wn".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/services/hosted/device_session.h"

namespace quorbly {

/// Picks from the records of a collection, which are ordered by a numeric field.
struct RecordRange {
    std::string orderBy;
    std::optional<double> startAt;
    std::optional<double> endAt;
    int limit = 20;
    bool fromEnd = false;  ///< The limit keeps the last records instead of the first.
};

/// Every operation answers once, on a later frame. The callback may be left empty.
class RecordDatabase : public Tracked {
public:
    using OnAnswer = Callback<const Answer<nlohmann::json>&>;
    /// Changes the current value, null when there is none, in place. False aborts the transaction.
    using Merge = std::function<bool(nlohmann::json& value)>;

    explicit RecordDatabase(DeviceSession& session) : session_(session) {}

    /// Answers null when nothing is stored at the path.
    void read(const std::string& path, OnAnswer onAnswer);
    void set(const std::string& path, const nlohmann::json& value, OnAnswer onAnswer = {});
    void remove(const std::string& path, OnAnswer onAnswer = {});
    /// Answers an array of {"key": ..., "value": ...}, lowest first.
    void range(const std::string& collection, const RecordRange& range, OnAnswer onAnswer);
    /// Stores what `merge` makes of the current value, and answers it. `merge` runs again when another writer got in
    /// between. It outlives the call, so it holds its data by value.
    void transact(const std::string& path, Merge merge, OnAnswer onAnswer = {});
    /// Whether a transaction still waits for its answer.
    [[nodiscard]] bool transacting() const { return openTransactions_ > 0; }

private:
    struct Transaction;

    void request(const char* route, const nlohmann::json& body, OnAnswer onAnswer);
    void attempt(Transaction transaction, const nlohmann::json& current);

    DeviceSession& session_;
    int openTransactions_ = 0;
};

}  // namespace quorbly
