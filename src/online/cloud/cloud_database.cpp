/*
 * Reads and writes the hosted records asynchronously and reports the outcome of progress calls
 * through events. Writes go through merge, which alters the given fields inside a transaction. The
 * progress is filed under the user id and the match statistics under the guest id, which
 * Initialize either finds in the preferences or requests. When statistics are fetched, the
 * device's figures win if it has played more games, otherwise the record's are taken over.
 */
#include "online/cloud/cloud_database.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/services/hosted/hosted_services.h"
#include "state/context.h"

namespace quorbly {
namespace {

using Json = nlohmann::json;

constexpr const char* kGenerateUserId = "GenerateUserId";
constexpr const char* kGamesPlayed = "g_p";

// Ties a record field to the preference behind it through a member pointer, so saving and fetching
// share one table and cannot drift apart.
struct Statistic {
    const char* field;
    Key<int> Prefs::*key;
};

constexpr auto kStatistics = std::to_array<Statistic>({
    {"t_c", &Prefs::Multiplayer_DB_Total_coins},
    {"w_s", &Prefs::Multiplayer_DB_Winning_Streak},
    {"c_s", &Prefs::Multiplayer_DB_Current_Streak},
    {kGamesPlayed, &Prefs::Multiplayer_DB_Games_Played},
    {"g_w", &Prefs::Multiplayer_DB_Games_won},
    {"b_p", &Prefs::Multiplayer_Bot_GamesPlayed},
    {"b_c", &Prefs::Multiplayer_Bot_Coins_Won},
});

std::string statisticsPath(const std::string& guestId) {
    return "multiplayer_progress/" + guestId;
}

}  // namespace

CloudDatabase::CloudDatabase(Context& ctx) : ctx_(ctx), records_(ctx.services.hosted.records()) {}

void CloudDatabase::Initialize(std::string user_id) {
    // An empty id leaves the progress calls idle, but the statistics still go ahead, since they
    // hang on the guest id.
    userId_ = std::move(user_id);
    CheckAndSaveMutiplayerData();
}

void CloudDatabase::SaveTransaction(Json& mutableData, const CloudValues& changes) {
    // A null turns into an object at the first assignment below, whereas indexing a number, a text
    // or an array by key would throw.
    if (!mutableData.is_null() && !mutableData.is_object()) return;
    for (const auto& [key, value] : changes) {
        mutableData[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
}

void CloudDatabase::merge(const std::string& path, CloudValues changes,
                          std::function<void(const std::string&)> onDone) {
    // Holds its own copy of the changes, so the transaction does not depend on the caller's map.
    auto apply = [changes = std::move(changes)](Json& record) {
        SaveTransaction(record, changes);
        return true;
    };
    // The callback receives the bare error text, and an empty one means success.
    records_.transact(path, std::move(apply),
                      {*this, [onDone = std::move(onDone)](const Answer<Json>& answer) { onDone(answer.error); }});
}

void CloudDatabase::Save(const CloudValues& data) {
    if (userId_.empty()) return;
    ctx_.log.debug("[db] Saving {} fields", data.size());
    merge(ProgressRecord::pathOf(userId_), data,
          [this](const std::string& error) { error.empty() ? saveSuccess() : saveError(error); });
}

void CloudDatabase::Fetch() {
    if (userId_.empty()) return;
    const auto onAnswer = [this](const Answer<Json>& answer) {
        if (!answer.ok()) return fetchError(answer.error);
        // Null goes through as a success, because a player without a record is no failure; the
        // listener has to expect it.
        if (!answer.value.is_null() && !answer.value.is_object()) return fetchError(kUnreadableAnswer);
        ctx_.log.debug("[db] Fetched {} fields", answer.value.size());
        fetchSuccess(answer.value);
    };
    records_.read(ProgressRecord::pathOf(userId_), {*this, onAnswer});
}

void CloudDatabase::FetchSyncStatus() {
    if (userId_.empty()) return;
    const auto onAnswer = [this](const Answer<Json>& answer) {
        answer.ok() ? CheckWords(answer.value) : syncCheckError(answer.error);
    };
    // Reads the word counter alone, which is enough to decide whether the whole record is worth
    // fetching.
    records_.read(ProgressRecord::pathOf(userId_, ProgressRecord::kWordNumber), {*this, onAnswer});
}

void CloudDatabase::CheckWords(const Json& counter) {
    const std::optional<int> remote = ProgressRecord::integerOf(counter);
    // A missing counter is reported as an error and not as "no update", so the listener can tell
    // the two apart.
    if (!remote) return syncCheckError("The cloud's word counter is missing or not a number");
    const int local = ctx_.prefs.WordNumber();
    ctx_.log.debug("[db] Words on the device: {}, in the cloud: {}", local, *remote);
    // Equal counts are no update: 40 here and 41 in the cloud answer true, 41 and 41 false.
    syncCheckSuccess(local < *remote);
}

void CloudDatabase::CheckAndSaveMutiplayerData() {
    // A guest id that is already known leads to a fetch; otherwise one is requested and onGuestId
    // makes the first save.
    if (!ctx_.prefs.Multiplayer_DB_Fake_User_ID().empty()) return FetchMultiplayerData();
    ctx_.services.hosted.functions().get(kGenerateUserId,
                                         {*this, [this](const HttpResponse& response) { onGuestId(response); }});
}

void CloudDatabase::onGuestId(const HttpResponse& response) {
    if (!response.ok()) return ctx_.log.error("[db] {} failed: {}", kGenerateUserId, response.error);
    ctx_.log.debug("[db] {} answered {}", kGenerateUserId, response.body);
    // A fetched record may have brought the account's guest id meanwhile, and its statistics go with that one.
    if (!ctx_.prefs.Multiplayer_DB_Fake_User_ID().empty()) return;
    // The id must be stored before the save, which reads it back to build its path. An answer of
    // "123" is stored as "Guest_123".
    ctx_.prefs.Multiplayer_DB_Fake_User_ID.set("Guest_" + response.body);
    SaveMutiplayerData();
}

void CloudDatabase::SaveMutiplayerData() {
    const std::string guestId = ctx_.prefs.Multiplayer_DB_Fake_User_ID();
    if (guestId.empty()) return;
    CloudValues statistics;
    for (const auto& [field, key] : kStatistics) statistics[field] = (ctx_.prefs.*key)();
    merge(statisticsPath(guestId), std::move(statistics), [this](const std::string& error) {
        ctx_.log.debug("[db] Saving the match statistics: {}", error.empty() ? "done" : error);
    });
}

void CloudDatabase::FetchMultiplayerData() {
    const std::string guestId = ctx_.prefs.Multiplayer_DB_Fake_User_ID();
    if (guestId.empty()) return;
    const auto onAnswer = [this, guestId](const Answer<Json>& answer) {
        // The guest id can change while the request is under way, for instance when a fetched
        // progress record brings another. An answer for the former id is dropped, so it cannot
        // overwrite the new one's figures.
        if (answer.ok() && guestId == ctx_.prefs.Multiplayer_DB_Fake_User_ID())
            OnFetchMultiplayerdataDone(answer.value);
    };
    records_.read(statisticsPath(guestId), {*this, onAnswer});
}

void CloudDatabase::OnFetchMultiplayerdataDone(const Json& record) {
    // Matches are saved only in a run with a sync, so the device is often ahead of the record.
    const std::optional<int> played = ProgressRecord::integerAt(record, kGamesPlayed);
    // With 12 games here and 10 in the record the device's figures are uploaded instead; with
    // equal counts the record is taken.
    if (played && *played < ctx_.prefs.Multiplayer_DB_Games_Played()) return SaveMutiplayerData();

    for (const auto& [field, key] : kStatistics) {
        const std::optional<int> value = ProgressRecord::integerAt(record, field);
        if (!value) return ctx_.log.error("[db] The match statistics lack \"{}\"", field);
        (ctx_.prefs.*key).set(*value);
    }
}

}  // namespace quorbly
