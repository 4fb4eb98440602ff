/*
 * Lays the optional fields of a GameConfig over the running Const, so that whatever the
 * configuration leaves out keeps its present value. Coins go first, because the stored default
 * currency is copied from their result; reminders, single settings and themes follow. Plain values
 * are replaced whenever they are given, while lists that must keep an item and the theme table
 * have stricter rules.
 */
#include "state/content/apply_config.h"

#include <algorithm>

#include "state/context.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

// Only an absent value leaves the target alone: a configured 0 or empty list does replace it. T is
// deduced from both arguments, so the two types must match exactly or the call does not compile.
template <class T>
void take(T& target, const std::optional<T>& configured) {
    if (configured) target = *configured;
}

/// For a list that the game picks from, and that must therefore keep an item.
template <class T>
void takeFilled(std::vector<T>& target, const GameConfig::List<T>& configured) {
    if (configured && !configured->empty()) target = *configured;
}

void applyCoins(Const& consts, const GameConfig::Coins& coins, bool newUser) {
    take(consts.DEFAULT_CURRENCY, coins.beginner_pack_coins_limit);
    // The configuration has separate fields for new players. If it gives only hint_cost_coin, a
    // new player keeps the price that setLoaderEconomy set.
    take(consts.HINT_COST, newUser ? coins.new_hint_cost_coin : coins.hint_cost_coin);
    take(consts.SPECIAL_HINT_COST, coins.special_hint_cost_coin);
    take(consts.WORD_COIN, newUser ? coins.new_word_cleared : coins.word_cleared);
    take(consts.Level_Completion_Coins, coins.level_cleared);
    // An empty list is accepted for the daily login coins and offers and clears the built-in ones,
    // unlike the two lists after them.
    take(consts.Daily_Login_Coins, coins.daily_reward_coins);
    take(consts.Daily_Login_Offer, coins.daily_reward_offers);
    takeFilled(consts.Daily_Puzzle_Gifts, coins.daily_puzzle_gifts);
    takeFilled(consts.IAP_Offers, coins.iap_offers);
    take(consts.RewardVideo_Coins, coins.video_ads_coins);
    take(consts.Special_IAP_Offer, coins.spacialoffer_iap_index);
    take(consts.IAPPenelSession, coins.iap_panel_session);
    take(consts.Extra_Word_Coin, coins.extra_word_coin);
    take(consts.Install_App1, coins.installed_app1_coin);
    take(consts.Install_App2, coins.installed_app2_coin);
}

void applyNotifications(Const& consts, const GameConfig::Notification& notification) {
    take(consts.SpinWheel_Wait_Time, notification.spin_interval);
    take(consts.Dailyoffer_Wait_Time, notification.daily_offer_interval);
    take(consts.Dailyoffer_Login_Wait_Time, notification.daily_reward_interval);
    take(consts.DailyPuzzle_Time, notification.daily_puzzle_interval);
    take(consts.Dailyoffer_Time_Gep, notification.interval_gep_between_2_offer);
    takeFilled(consts.DailyReward_LocalNotification_Time, notification.daily_reward_notification_interval);
    takeFilled(consts.Other_LocalNotification_TIme, notification.common_notification_interval);
    takeFilled(consts.Notification_Msg, notification.common_msg);
    takeFilled(consts.Word_of_the_Day_Msg, notification.word_of_the_day);
    takeFilled(consts.Spin_Msg, notification.spin_msg);
    takeFilled(consts.QuitMission_Msg, notification.quit_mission);
    takeFilled(consts.Daily_Msg, notification.daily_reward_msg);
    takeFilled(consts.Seasonal_Challenge, notification.seasonal_challenge);
}

/// A list shorter than the table would take themes away, and is ignored. A bad entry ends the table there.
void applyThemes(Context& ctx, const std::vector<std::string>& entries) {
    std::vector<ThemeUnlock>& themes = ctx.consts.Themes;
    // The comparison is with the table as it stands: six entries are ignored against the seven
    // built-in themes, and once eight have been applied, seven are too few.
    if (entries.size() < themes.size()) return;
    themes.clear();
    for (const std::string& entry : entries) {
        const std::vector<std::string> fields = split(entry, "|");
        const std::optional<int> category = parseInt(fields.front());
        // An entry needs a numeric category, a name and a category not yet in the table. After
        // "4|_DESERT", an entry "4|_SEA" stops the loop, and the themes added before it stay.
        if (!category || fields.size() < 2 || std::ranges::count(themes, *category, &ThemeUnlock::category) > 0) {
            ctx.log.debug("[Exception] Config Controller");
            return;
        }
        themes.push_back({*category, fields[1]});
    }
}

}  // namespace

void applyConfig(Context& ctx, const GameConfig& config) {
    Const& consts = ctx.consts;
    applyCoins(consts, config.coin_offers_config, ctx.prefs.isNewUser());
    // Must follow applyCoins, which may have just changed DEFAULT_CURRENCY; set earlier, the
    // preference would hold the old amount.
    ctx.prefs.DefaultCurrency.set(consts.DEFAULT_CURRENCY);
    applyNotifications(consts, config.notification_config);
    take(consts.Android_Package_ID, config.androidPackageID);
    take(consts.Compliment_Type, config.appreciation_msg);
    take(consts.season_Missions, config.season_missions_config);
    take(consts.Dailyoffer_MinCoin, config.min_coin_for_daily_offer);
    take(consts.InitialSpin, config.free_spin);
    take(consts.Timer_Spin_Turn, config.gain_spin_with_interval);
    take(consts.RewardVideo_Spin_Turn, config.gain_spin_with_videoads);
    take(consts.Show_Share_Attempt, config.show_sharebutton_on_attempt);
    take(consts.PrivacyText, config.privacy_policy);
    ctx.log.debug("########### Privacy Txt :{}", consts.PrivacyText);
    // The list is dereferenced only when present; without one the table stays as it is.
    if (config.coin_offers_config.themes) applyThemes(ctx, *config.coin_offers_config.themes);
}

}  // namespace quorbly
