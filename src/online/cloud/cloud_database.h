// Reads and writes the player's two hosted records, the progress and the match statistics, and gets the guest id.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "online/cloud/progress_record.h"
#include "platform/engine/core/event.h"

namespace quorbly {

class RecordDatabase;
struct Context;
struct HttpResponse;

class CloudDatabase : public Tracked {
public:
    explicit CloudDatabase(Context& ctx);

    Event<> saveSuccess;
    Event<const std::string&> saveError;
    /// Null when there is no record.
    Event<const nlohmann::json&> fetchSuccess;
    Event<const std::string&> fetchError;
    /// Whether the server has more solved words than the device.
    Event<bool> syncCheckSuccess;
    Event<const std::string&> syncCheckError;

    void Initialize(std::string user_id);

    // The progress record. Without a user id these do nothing, and no event follows.
    void Save(const CloudValues& data);
    void Fetch();
    void FetchSyncStatus();

    // The match statistics, which are kept under the guest id.
    void CheckAndSaveMutiplayerData();
    void SaveMutiplayerData();
    void FetchMultiplayerData();

    /// Writes the changes into the record and keeps its other fields. A value that is no record stays as it is.
    static void SaveTransaction(nlohmann::json& mutableData, const CloudValues& changes);

private:
    void merge(const std::string& path, CloudValues changes, std::function<void(const std::string& error)> onDone);
    void CheckWords(const nlohmann::json& counter);
    void onGuestId(const HttpResponse& response);
    void OnFetchMultiplayerdataDone(const nlohmann::json& record);

    Context& ctx_;
    RecordDatabase& records_;
    std::string userId_;
};

}  // namespace quorbly
