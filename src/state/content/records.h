// What the content files hold. Fields are named as their JSON keys.
#pragma once

#include <string>
#include <vector>

namespace quorbly {

/// One puzzle.
struct Words {
    std::string wn;      ///< Its number over the whole game.
    std::string w;       ///< The letters of the wheel.
    std::string s_char;  ///< A letter that every word must contain, or empty.
    std::string cns;     ///< The number of the line with coin cells.
    std::string s;       ///< The answers, between vertical bars.
    std::string ex;      ///< The extra words, likewise.

    /// `w`, `s` and `ex` without double quotes, surrounding blanks and empty items.
    [[nodiscard]] std::string letters() const;
    [[nodiscard]] std::vector<std::string> answers() const;
    [[nodiscard]] std::vector<std::string> extraWords() const;
    /// The cells of its board: the letters of all its answers.
    [[nodiscard]] int cells() const;
};

struct Levels {
    std::string ln;
    std::vector<Words> words;
};

struct Category {
    std::string cn;  ///< Its name.
    int p = 0;       ///< Its coins.
    std::vector<Levels> levels;
};

/// A puzzle file. The daily and the 1-vs-1 puzzles are all in its first level.
struct GameRoot {
    std::vector<Category> cat;
};

struct Game_Level {
    int ln = 0;  ///< Its number.
    int tw = 0;  ///< How many puzzles it has.
};

struct Game_Category {
    std::string cn;
    std::string name;
    int tl = 0;  ///< How many levels it has.
    std::vector<Game_Level> levels;
};

/// The names and counts of the main puzzle file.
struct Game_Skeleton {
    std::vector<Game_Category> cat;
};

struct Season_Missions {
    std::string id;
    std::string name;
    int day = 0;
    int target = 0;
    int coins = 0;
    std::string msg;
};

struct Mission {
    std::string Name;
    std::string Icon_Name;
    int InitialValue = 0;
    int incrementalValue = 0;  ///< How much the target grows with each claim.
    int Coins = 0;
    std::string Mission_Message;
};

struct MissionRoot {
    std::vector<Mission> mission;
};

struct TodaysWord {
    std::string name;
    std::string type;
    std::string pron;
    std::string meaning;
};

struct Dictionary_Root {
    std::vector<TodaysWord> todaysWord;
};

/// An item of the store's catalogue.
struct CoinIAP {
    std::string C_ID;
    std::string C_ID_Old;  ///< The product whose price is shown struck through.
    std::string Name;
    std::string ImageName;  ///< "NoAds" marks the remove-ads item.
    int Coin = 0;
    float Old_Price = 0;
    float New_Price = 0;
    std::string Offer;
    std::string Tag;  ///< "null" for none.
};

struct ShopRoot {
    std::vector<CoinIAP> iap;
};

struct VersionJson {
    double ver = 0;     ///< Of the content set.
    double appver = 0;  ///< Of the newest app.
};

/// The address of each file of a content set, or empty. A file takes its name from its address, not from its field.
struct MainGameConfig {
    std::string GameSkeletonUrl;
    std::string MissionUrl;
    std::string GameConfigUrl;
    std::string GameDataJson;
    std::string DailyChallengeJson;
    std::string IAPCatalogUrl;
    std::string WordHits;
    std::string WordOfDayJson;
    /// Eight addresses cannot name a whole set, which has the bot names too.
    std::string BotNamesUrl;

    /// Those that are not empty, in this order.
    [[nodiscard]] std::vector<std::string> addresses() const;
};

}  // namespace quorbly
