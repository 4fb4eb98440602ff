/*
 * Turns content text into records in two stages. `Mapper` parses the JSON and fills a record field
 * by field, noting every type error in one flag that decides at the end whether the record is
 * handed out. Then `parseIf` applies a test of usefulness, built from the `isUsable` overloads,
 * which descend from categories to levels to puzzles. The version, game configuration and main
 * configuration skip that second stage.
 */
#include "state/content/parsers.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace quorbly {
namespace {

using nlohmann::json;

/// Fills records from JSON, taking its texts instead of copying them. A key that is missing or null leaves its field
/// alone; a value of the wrong type spoils the whole file.
class Mapper {
public:
    template <class T>
    static std::optional<T> parse(std::string_view text, const char* rootKey = nullptr) {
        // With exceptions off, bad text gives a discarded value, which is not an object and so
        // fails the next test.
        json root = json::parse(text, nullptr, false);
        // The key must be known to exist, because `root[rootKey]` would otherwise insert a null.
        if (!root.is_object() || (rootKey && !root.contains(rootKey))) return std::nullopt;
        Mapper mapper;
        T record{};
        mapper.read(rootKey ? root[rootKey] : root, record);
        if (!mapper.sound_) return std::nullopt;
        return record;
    }

private:
    // The flag never recovers once it is false, but the answer concerns this condition alone.
    // Reading therefore goes on after an error, and `parse` drops the record at the end.
    bool expect(bool condition) {
        sound_ = sound_ && condition;
        return condition;
    }

    void field(json& object, const char* key, auto& target) {
        if (!expect(object.is_object())) return;
        if (const auto found = object.find(key); found != object.end() && !found->is_null()) read(*found, target);
    }

    // Numbers are accepted as text, so 12 becomes "12". A string is moved out of the JSON tree,
    // which leaves the tree's copy unspecified; each value should be read once.
    void read(json& value, std::string& text) {
        if (value.is_number()) {
            text = value.dump();
        } else if (expect(value.is_string())) {
            text = std::move(value.get_ref<std::string&>());
        }
    }

    template <class T>
    requires std::is_arithmetic_v<T>
    void read(json& value, T& number) {
        if (!expect(value.is_number())) return;
        // The range is tested on the double, since casting one that does not fit is undefined. For
        // an int, 3000000000 spoils the file, while 2.9 passes and is cut to 2.
        const auto wide = value.get<double>();
        using Limits = std::numeric_limits<T>;
        if (expect(wide >= Limits::lowest() && wide <= Limits::max())) number = static_cast<T>(wide);
    }

    // Items do not pass through `field`, so a null in a list is not skipped: it spoils the file.
    template <class T>
    void read(json& value, std::vector<T>& list) {
        if (!expect(value.is_array())) return;
        list.reserve(value.size());
        for (json& item : value) read(item, list.emplace_back());
    }

    // The value is created before it is read, so it is present even if reading fails; the flag
    // then rejects the whole record.
    template <class T>
    void read(json& value, std::optional<T>& target) {
        read(value, target.emplace());
    }

// Each field is named as its key.
#define READ_FIELD(name) field(object, #name, record.name);
// Writes one `read` overload per record: RECORD(Levels, ln, words) reads the key "ln" into
// `record.ln`, then "words" into `record.words`. A field left out of the list keeps its default.
#define RECORD(Type, ...)                                                  \
    void read(json& object, Type& record) {                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_FIELD, __VA_ARGS__)) \
    }

    // Member bodies see the whole class, so a record may use the `read` of one listed further
    // down, as `Words` and `Levels` show in reverse.
    RECORD(Words, wn, w, s_char, cns, s, ex)
    RECORD(Levels, ln, words)
    RECORD(Category, cn, p, levels)
    RECORD(GameRoot, cat)
    RECORD(Game_Level, ln, tw)
    RECORD(Game_Category, cn, name, tl, levels)
    RECORD(Game_Skeleton, cat)
    RECORD(Season_Missions, id, name, day, target, coins, msg)
    RECORD(Mission, Name, Icon_Name, InitialValue, incrementalValue, Coins, Mission_Message)
    RECORD(MissionRoot, mission)
    RECORD(TodaysWord, name, type, pron, meaning)
    RECORD(Dictionary_Root, todaysWord)
    RECORD(CoinIAP, C_ID, C_ID_Old, Name, ImageName, Coin, Old_Price, New_Price, Offer, Tag)
    RECORD(ShopRoot, iap)
    RECORD(GameConfig::Notification, daily_offer_interval, daily_reward_interval, daily_puzzle_interval,
           interval_gep_between_2_offer, spin_interval, daily_reward_notification_interval,
           common_notification_interval, daily_reward_msg, spin_msg, common_msg, word_of_the_day, seasonal_challenge,
           quit_mission)
    RECORD(GameConfig::Coins, beginner_pack_coins_limit, hint_cost_coin, new_hint_cost_coin, special_hint_cost_coin,
           word_cleared, new_word_cleared, level_cleared, extra_word_coin, installed_app1_coin, installed_app2_coin,
           video_ads_coins, spacialoffer_iap_index, iap_panel_session, daily_reward_coins, daily_reward_offers,
           daily_puzzle_gifts, iap_offers, themes)
    RECORD(GameConfig, androidPackageID, show_sharebutton_on_attempt, min_coin_for_daily_offer, free_spin,
           gain_spin_with_interval, gain_spin_with_videoads, appreciation_msg, notification_config, coin_offers_config,
           season_missions_config, privacy_policy)
    RECORD(MainGameConfig, GameSkeletonUrl, MissionUrl, GameConfigUrl, GameDataJson, DailyChallengeJson, IAPCatalogUrl,
           WordHits, WordOfDayJson, BotNamesUrl)

#undef RECORD
#undef READ_FIELD

    void read(json& object, VersionJson& version) {
        // Without this, any JSON object, even an empty one, would pass as version 0. One of the
        // two keys is enough.
        expect(object.contains("ver") || object.contains("appver"));
        field(object, "ver", version.ver);
        field(object, "appver", version.appver);
    }

    bool sound_ = true;
};

// The bar counts as no letter, so answers of "||" are as empty as none. Extra words are not
// required.
bool isUsable(const Words& puzzle) {
    constexpr std::string_view kNoLetters = "\"| \t\r\n";
    return puzzle.w.find_first_not_of(kNoLetters) != std::string::npos &&
           puzzle.s.find_first_not_of(kNoLetters) != std::string::npos;
}

// Declared ahead of `areUsable`: argument-dependent lookup does not search this unnamed namespace,
// so the template finds only the overloads that it can see where it is defined.
bool isUsable(const Levels& level);
bool isUsable(const Category& category);
bool isUsable(const Game_Category& category);

bool isUsable(const Game_Level& level) {
    return level.tw > 0;
}

// The test for emptiness is needed because `all_of` is true for an empty list.
template <class T>
bool areUsable(const std::vector<T>& list) {
    return !list.empty() && std::ranges::all_of(list, [](const T& item) { return isUsable(item); });
}

bool isUsable(const Levels& level) {
    return areUsable(level.words);
}

bool isUsable(const Category& category) {
    return areUsable(category.levels);
}

// The count may be lower than the list but not higher: with 3 levels listed, `tl` of 2 passes and
// 4 fails. Levels beyond the count must be usable too.
bool isUsable(const Game_Category& category) {
    return category.tl > 0 && category.tl <= std::ssize(category.levels) && areUsable(category.levels);
}

// Callers name `T` themselves, as it cannot be deduced from a lambda. The test runs only on a
// record that was parsed.
template <class T>
std::optional<T> parseIf(std::string_view text, bool (*usable)(const T&)) {
    std::optional<T> record = Mapper::parse<T>(text);
    if (record && !usable(*record)) record.reset();
    return record;
}

}  // namespace

std::optional<GameRoot> parsePuzzles(std::string_view text) {
    return parseIf<GameRoot>(text, [](const GameRoot& root) { return areUsable(root.cat); });
}

std::optional<Game_Skeleton> parseSkeleton(std::string_view text) {
    return parseIf<Game_Skeleton>(text, [](const Game_Skeleton& root) { return areUsable(root.cat); });
}

// The values sit under one root key, which must be there. An empty object under it is accepted and
// leaves all values empty.
std::optional<GameConfig> parseGameConfig(std::string_view text) {
    return Mapper::parse<GameConfig>(text, "game_config");
}

// Only the list must not be empty; a mission without any keys still counts and holds defaults.
std::optional<MissionRoot> parseMissions(std::string_view text) {
    return parseIf<MissionRoot>(text, [](const MissionRoot& root) { return !root.mission.empty(); });
}

std::optional<Dictionary_Root> parseDictionary(std::string_view text) {
    return parseIf<Dictionary_Root>(text, [](const Dictionary_Root& root) { return !root.todaysWord.empty(); });
}

std::optional<ShopRoot> parseShop(std::string_view text) {
    return parseIf<ShopRoot>(text, [](const ShopRoot& root) { return !root.iap.empty(); });
}

std::optional<VersionJson> parseVersion(std::string_view text) {
    return Mapper::parse<VersionJson>(text);
}

// An object with none of the known keys passes too, and then `addresses` is empty.
std::optional<MainGameConfig> parseMainConfig(std::string_view text) {
    return Mapper::parse<MainGameConfig>(text);
}

}  // namespace quorbly
