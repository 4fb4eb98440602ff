/*
 * Parses the shipped content files and checks their counts, fixed positions, price relations and
 * the references from one file into another. Each test loads its files afresh through shippedText,
 * so the tests share no state and can run in any order. A missing file ends its test with an
 * exception.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/shipped_content.h"
#include "state/content/parsers.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

TEST(HandWrittenFiles, ThereIsADifferentWordForEveryDayOfALeapYear) {
    const auto words = parseDictionary(shippedText("daily_dictionary_data")).value().todaysWord;
    // A set drops repeats, so one word used on two days makes names smaller than words and the
    // last comparison fails.
    std::set<std::string> names;
    for (const auto& word : words) {
        names.insert(word.name);
        EXPECT_THAT(word.type, testing::AnyOf("noun", "verb", "adjective", "adverb")) << word.name;
        EXPECT_THAT(word.pron, testing::MatchesRegex("/.+/")) << word.name;
        // The pattern must match the whole text: a capital, 10 to 70 characters and a full stop,
        // so 12 to 72 characters in all.
        EXPECT_THAT(word.meaning, testing::MatchesRegex("[A-Z].{10,70}\\.")) << word.name;
    }
    EXPECT_EQ(words.size(), 366u);
    EXPECT_EQ(names.size(), words.size());
}

TEST(HandWrittenFiles, EveryMissionStartsAtItsBuiltInTarget) {
    const auto missions = parseMissions(shippedText("mission_data")).value().mission;
    std::map<std::string, int> targets;
    for (const auto& mission : missions) {
        targets[mission.Name] = mission.InitialValue;
        EXPECT_TRUE(mission.incrementalValue > 0 && mission.Coins > 0) << mission.Name;
        EXPECT_THAT(mission.Mission_Message, testing::HasSubstr("{0}"));
    }
    // The tracker uses these until the dialog first reads the file, so another number would move a target under way.
    const std::map<std::string, int> builtIn = {{"Login", 7},           {"Levels", 3},        {"Words", 50},
                                                {"Hidden_Words", 25},   {"Hints", 10},        {"Reward_Video", 3},
                                                {"Daily_Challenge", 3}, {"Purchase_Item", 2}, {"Spin_Wheel", 10}};
    EXPECT_EQ(targets, builtIn);
}

TEST(HandWrittenFiles, TheCatalogueHasEachProductWhereTheGameLooksForIt) {
    const auto items = parseShop(shippedText("iap_config")).value().iap;
    // Asserted, because the fixed indexes below reach 15 and a shorter list would be read past its
    // end.
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[5].C_ID, "quorbly_no_ads");
    EXPECT_EQ(items[6].C_ID, "quorbly_spin");
    EXPECT_EQ(items[14].C_ID, "quorbly.all.themes");
    EXPECT_EQ(items[14].C_ID_Old, "quorbly.all.themes.old");
    EXPECT_EQ(items[15].C_ID, "quorbly.tier6");
    // In this range the number in the id equals the index, so items[7] is quorbly.tier7. Index 15,
    // with tier6, does not follow that rule.
    for (int index = 7; index <= 13; ++index) {
        EXPECT_EQ(items[index].C_ID, fmt::format("quorbly.tier{}", index));
        // The offer dialog promises this for every offer.
        EXPECT_THAT(items[index].Tag, testing::HasSubstr("NoAds"));
    }
    const auto coinsPerDollar = [&](int index) {
        return static_cast<float>(items[index].Coin) / items[index].New_Price;
    };
    // Starts at 1 because each item is compared with the one before it; items 0 to 4 must give
    // strictly more coins per unit of price.
    for (int index = 1; index <= 4; ++index) EXPECT_GT(coinsPerDollar(index), coinsPerDollar(index - 1));
    for (const auto& item : items) EXPECT_GT(item.Old_Price, item.New_Price) << item.C_ID;
}

TEST(HandWrittenFiles, TheConfigurationNamesOnlyWhatExists) {
    const GameConfig config = parseGameConfig(shippedText("game_config")).value();
    const auto items = parseShop(shippedText("iap_config")).value().iap;
    const auto& coins = config.coin_offers_config;
    for (const auto& gifts : {coins.daily_reward_offers, coins.daily_puzzle_gifts, coins.iap_offers}) {
        for (const auto& gift : gifts.value()) {
            // Field 1 names the kind of gift. Only for "IAP" is field 2 read as an index into the
            // shop list, and the item there must hold coins.
            const auto fields = split(gift, "|");
            EXPECT_THAT(fields.at(1), testing::AnyOf("IAP", "Free_Spins", "Extra_Coins"));
            EXPECT_TRUE(fields.at(1) != "IAP" || items.at(std::stoul(fields.at(2))).Coin > 0) << gift;
        }
    }
    const auto categories = parseSkeleton(shippedText("game_skeleton")).value().cat;
    // A theme is a category index written as text: with 15 categories, "14" is the last one
    // allowed.
    for (const auto& theme : coins.themes.value()) EXPECT_LT(std::stoul(theme), categories.size()) << theme;
    EXPECT_EQ(config.season_missions_config.value().size(), 2u);
    EXPECT_FALSE(config.appreciation_msg.value().empty());
    EXPECT_TRUE(parseVersion(shippedText("version_config")));
}

TEST(HandWrittenFiles, BotsHaveTwoHundredNames) {
    // Reading the array into a set removes repeats, so this asks for 200 different names.
    EXPECT_EQ(nlohmann::json::parse(shippedText("first_names")).get<std::set<std::string>>().size(), 200u);
}

}  // namespace
}  // namespace quorbly
