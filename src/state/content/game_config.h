// The game configuration file. A value that the file leaves out is empty, and its built-in value stays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/content/records.h"

namespace quorbly {

// The parser fills these fields by name, so a renamed field looks for another key, and a new one
// stays empty until it joins the RECORD list in parsers.cpp. An empty value differs from a 0 that
// the file really gives.
struct GameConfig {
    using Number = std::optional<int>;
    using Text = std::optional<std::string>;
    // A list given as [] is present but holds no items, which is not the same as a list that the
    // file leaves out.
    template <class T>
    using List = std::optional<std::vector<T>>;

    // Not optional itself: when the whole object is absent, each value inside it is empty, so
    // readers need to test only the values. The same goes for `Coins`.
    struct Notification {
        Number daily_offer_interval;
        Number daily_reward_interval;
        Number daily_puzzle_interval;
        Number interval_gep_between_2_offer;
        Number spin_interval;
        List<double> daily_reward_notification_interval;
        List<double> common_notification_interval;
        List<std::string> daily_reward_msg;
        List<std::string> spin_msg;
        List<std::string> common_msg;
        List<std::string> word_of_the_day;
        List<std::string> seasonal_challenge;
        List<std::string> quit_mission;
    };

    struct Coins {
        Number beginner_pack_coins_limit;
        Number hint_cost_coin;
        Number new_hint_cost_coin;
        Number special_hint_cost_coin;
        Number word_cleared;
        Number new_word_cleared;
        Number level_cleared;
        Number extra_word_coin;
        Number installed_app1_coin;
        Number installed_app2_coin;
        Number video_ads_coins;
        Number spacialoffer_iap_index;
        Number iap_panel_session;
        List<int> daily_reward_coins;
        List<std::string> daily_reward_offers;
        List<std::string> daily_puzzle_gifts;
        List<std::string> iap_offers;
        List<std::string> themes;
    };

    Text androidPackageID;
    Number show_sharebutton_on_attempt;
    Number min_coin_for_daily_offer;
    Number free_spin;
    Number gain_spin_with_interval;
    Number gain_spin_with_videoads;
    List<std::string> appreciation_msg;
    Notification notification_config;
    Coins coin_offers_config;
    // Inside an item the fields are plain, so a key missing there reads as 0 or an empty text and
    // cannot be told from a given one.
    List<Season_Missions> season_missions_config;
    Text privacy_policy;
};

}  // namespace quorbly
