/*
 * Translates between preference keys and the server's keys, and turns the record's JSON into typed
 * values. One table holds the key pairs, and the code in front of a server key decides how its
 * value is read. Reading is lenient about form, as a number may arrive as a text, but decode is
 * strict about the whole: one known field that does not fit its type voids the result.
 */
#include "online/cloud/progress_record.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "state/text/strings.h"

namespace quorbly::ProgressRecord {
namespace {

// One row pairs the two names of a field. A synced preference needs a row here, or translation in
// either direction finds nothing for it.
struct Field {
    std::string_view server;
    std::string_view local;
};

// Records on the server carry these names, so none may change.
constexpr auto kFields = std::to_array<Field>({
    // Texts.
    {"18|ai", "android_advertising_id"},
    {"18|fi", "facebook_user_id"},
    {"18|t", "login_datetime"},
    {"18|m", "Email"},
    {"18|n", "User_Name"},
    {"18|sdw", "Solved_DailyPuzzle_Words"},
    {"18|rby", "Referedby"},
    {"18|muid", "Multiplayer_DB_Fake_User_ID"},
    {"18|fcmt", "fcm_token"},
    // Integers.
    {"9|wdc", "word_dictionary_count"},
    {"9|gc", "game_counter"},
    {"9|lc", "total_Login_added"},
    {"9|ldn", "LastDayNumber"},
    {"9|smc", "seasionable_mission_counter"},
    {"9|sc", "session_count"},
    {"9|tea", "total_extra_added"},
    {"9|tha", "total_Hint_added"},
    {"9|tml", "totalLoginMissionDay"},
    {"9|tmw", "total_WordFind_added"},
    {"9|uw", "unlocked_world"},
    {"9|usw", "unlocked_sub_world"},
    {"9|ul", "unlocked_level"},
    {"9|wn", "word_number"},
    {"9|tad", "total_AdWatch_added"},
    {"9|tsh", "total_Special_Hint_added"},
    {"9|tul", "total_UnlockedLevel_added"},
    {"9|tpc", "total_PurchaseItem_added"},
    {"9|12d", "_12dayBunch"},
    {"9|tsw", "total_spin_wheel"},
    {"9|tsd", "total_daily_challange"},
    {"9|mlg", "MLogin"},
    {"9|tac", "theme_apply_count"},
    {"9|mlv", "MLevels"},
    {"9|tci", "total_collective_Item"},
    {"9|copl", "coll_obj_count"},
    {"9|mw", "MWords"},
    {"9|hw", "MHidden_Words"},
    {"9|mh", "MHints"},
    {"9|rv", "MReward_Video"},
    {"9|pi", "MPurchase_Item"},
    {"9|spw", "MSpin_Wheel"},
    {"9|mdc", "MDaily_Challenge"},
    {"9|ts", "TotalSpinFreeTurn"},
    {"9|tmc", "total_mission_claim"},
    {"9|udp", "unlocked_daily_puzzle_world"},
    {"9|cn", "coins"},
    {"9|rbycn", "ReferedCoins"},
    {"9|dal", "day_action_Login"},
    {"9|tsop", "total_offer_purchase"},
    {"9|cdb", "claimed_daily_bonus"},
    {"9|tfs", "total_share"},
    {"9|sfc", "shufflecount"},
    {"9|lbp", "LeaderboardPoints"},
    {"9|dpi", "dailypuzzleindex"},
    {"9|ddi", "dailydictionaryindex"},
    // Truth values.
    {"3|sm", "seasionable_mission_active"},
    {"3|fbl", "reward_claimed_facebook_login"},
    {"3|a1i", "isApp1Installed"},
    {"3|a2i", "isApp2Installed"},
    {"3|a3i", "isApp3Installed"},
    {"3|ieu", "isExsitingUser"},
    {"3|iatu", "is_all_theme_unlocked"},
    {"3|igs", "isGameSessionChange"},
    {"3|sma", "seasionable_mission_achive"},
    {"3|new", "IsRecallingDone"},
    {"3|nu", "isnewuser"},
    {"3|dpf", "is_daily_puzzle_solved"},
    {"3|rfcl", "referal_claimed"},
    {"3|israh", "is_referal_acchieved"},
});

// The bar belongs to the prefix, so a longer code that merely starts with the same digit does not
// match. Keys with neither prefix are read as texts.
constexpr std::string_view kTruthCode = "3|";
constexpr std::string_view kIntegerCode = "9|";

// The two member pointers choose the column to search and the column to answer from, so one search
// serves both directions. The returned view points into the constant table and stays valid.
std::optional<std::string_view> translate(std::string_view key, std::string_view Field::*from,
                                          std::string_view Field::*to) {
    const auto* found = std::ranges::find(kFields, key, from);
    return found == kFields.end() ? std::nullopt : std::optional{found->*to};
}

std::optional<std::string> textOf(const nlohmann::json& value) {
    // Null, objects and arrays have no text form here. Other values do: the number 25 gives "25"
    // and the truth value true gives "true".
    if (value.is_null() || value.is_structured()) return std::nullopt;
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<PrefValue> decodeValue(std::string_view serverKey, const nlohmann::json& value) {
    if (serverKey.starts_with(kIntegerCode)) return integerOf(value);
    if (!serverKey.starts_with(kTruthCode)) return textOf(value);
    // Takes a JSON truth value as well as a text such as " True ", since both end up as "true".
    // The number 1 becomes "1" and is refused, as is a null, which becomes the empty text.
    const std::string word = toLower(trim(textOf(value).value_or("")));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace

std::optional<std::string_view> map_local_to_server(std::string_view localKey) {
    return translate(localKey, &Field::local, &Field::server);
}

std::optional<std::string_view> map_server_to_local(std::string_view serverKey) {
    // The answer is empty for a key outside the table, so a caller that unwraps it unchecked must
    // pass keys that came from decode.
    return translate(serverKey, &Field::server, &Field::local);
}

std::string pathOf(std::string_view userId) {
    return fmt::format("user_progress/{}", userId);
}

std::string pathOf(std::string_view userId, std::string_view serverKey) {
    // Addresses a single field below the record: user "u1" and the word counter give
    // "user_progress/u1/9|wn".
    return fmt::format("{}/{}", pathOf(userId), serverKey);
}

std::optional<int> integerOf(const nlohmann::json& value) {
    // Going through the text form lets 25 and "25" both read as 25.
    return parseInt(textOf(value).value_or(""));
}

std::optional<int> integerAt(const nlohmann::json& record, std::string_view key) {
    // Looking up a key in a null or another non-object finds nothing instead of throwing, so a
    // missing record needs no check by the caller.
    const auto found = record.find(key);
    return found == record.end() ? std::nullopt : integerOf(*found);
}

std::optional<CloudValues> decode(const nlohmann::json& record) {
    CloudValues values;
    // Walks the table and not the record, so fields unknown to the table are ignored and absent
    // ones are skipped. A record without known fields gives an empty map, which is not the same as
    // no answer.
    for (const Field& field : kFields) {
        const auto found = record.find(field.server);
        if (found == record.end()) continue;
        std::optional<PrefValue> value = decodeValue(field.server, *found);
        // Stops at the first misfit, so that a caller cannot restore half a record: a good "9|cn"
        // is given up along with a "3|nu" of "yes".
        if (!value) return std::nullopt;
        values.emplace(field.server, std::move(*value));
    }
    return values;
}

}  // namespace quorbly::ProgressRecord
