/*
 * Fills in the starting values of Const that are lists or depend on Settings: gifts, reminder
 * texts, themes, store ids and the privacy notice. After construction, setLoaderEconomy sets the
 * puzzle reward and the hint price by kind of player, and applyConfig may later replace these and
 * many of the lists. What is set here therefore stays in force wherever the game configuration
 * gives no value.
 */
#include "state/constants/const.h"

#include "platform/services/settings/settings.h"

namespace quorbly {
namespace {

void setBuiltInGifts(Const& consts) {
    consts.Daily_Login_Coins = {55, 65, 75, 85, 95, 100, 120, 140, 160, 180, 200, 250};
    // The first field names the day, so the list can leave days out: here only the even days up to
    // 12 have an offer.
    consts.Daily_Login_Offer = {"2|Free_Spins|3 ", "4|IAP|9",   "6|Extra_Coins|100",
                                "8|Free_Spins|5",  "10|IAP|10", "12|IAP|11"};
    consts.Daily_Puzzle_Gifts = {"0|Free_Spins|2", "1|Extra_Coins|100", "2|Free_Spins|3", "3|Extra_Coins|100"};
    consts.IAP_Offers = {"0|IAP|9", "1|IAP|10", "3|IAP|11", "4|IAP|12", "5|IAP|13"};
}

void setBuiltInReminders(Const& consts) {
    // Multiples of 1440 minutes, one for each of ten days: 1440 is one day and 14400 is ten.
    consts.DailyReward_LocalNotification_Time = {1440, 2880, 4320, 5760, 7200, 8640, 10080, 11520, 12960, 14400};
    consts.Other_LocalNotification_TIme = {120};
    // The entries differ in what they take: the first two need a word, the third an amount, the
    // fourth a percentage and the rest nothing. Code that picks by position depends on this order.
    consts.Notification_Msg = {
        "Hint! Try word \"{0}\".Come Play!",
        "Hint! Try word \"{0}\". Come Play!",
        "{0:0.00} Coins to be claimed. Resume Play!",
        "Only {0}% categories complete. Resume Play!",
        "More Word Challenges Awaiting You. Play Quorbly Now!",
        "Don't stop your progress! Play Now!",
        "Quorbly is waiting for you!! Play Now!",
        "Challenge Players worldwide!! Play Now",
        "New Players available worldwide!! Play Now",
        "Play with world word vantors!! ",
    };
    consts.Word_of_the_Day_Msg = {
        "Checkout the new word today.Play now!",
        "Checkout the new word today. Play now!",
        "Learn a new word today. Play now!",
        "Word of the day is! Check now!",
        "Vocabulary Time! Check Now!!",
        "Add new word to your vocabulary! Play Now!",
        "Time to Train your Brain!! Resume Play!",
        "Big Rewards Waiting. Play Now!",
        "Never stop improving. Resume Play!",
        "Your daily rewards waiting!!",
    };
    consts.Seasonal_Challenge = {
        "Weekend Challenge is waiting for you.Start Now!", "Weekend Challenge is waiting for you. Start Now!",
        "Ready for Weekend Challenge!! Play Now!",         "Don't miss Weekend Challenge!! Play Now",
        "All Set for Weekend Challenge!! Resume Play",
    };
    consts.Daily_Msg = {
        "Don't forget to claim your daily bonus.Play Quorbly Now!",
        "Don't forget to claim your daily bonus!! Play Quorbly Now!",
        "Your daily rewards are waiting!!",
        "Time to Train your Brain!! Resume Play!",
        "Big Rewards Waiting. Play Now!",
        "Never stop improving. Resume Play!",
    };
    consts.Spin_Msg = {
        "Try your luck! Free Spin Available Now!",
        "Spin the Wheel! Try Now. Get Coins!",
        "Earn Coins! Free Spin Available Now!",
        "Feeling Lucky!! Free Spin Available Now!",
    };
    // Only the last text has two placeholders, the levels left and then the category name.
    consts.QuitMission_Msg = {
        "You are in top {0}%. Don't let go of easily.",
        "Just {0} words away from Level Completion.",
        "Only {0}% left to finish in Daily Puzzle.",
        "Just {0} more level to finish the {1} Category.",
    };
}

}  // namespace

// A player at category 5 has passed the thresholds 0, 2 and 4, and so has three themes free. The
// length of this table is also the least that applyThemes accepts from the first configuration.
Const::Const(const Settings& settings)
    : Themes{{0, "_DEFAULT"}, {2, "_FOREST"}, {4, "_DESERT"}, {6, "_SEA"},
             {8, "_WATER"},   {10, "_SNOW"},  {11, "_NIGHT"}},
      BASE_LB_LINK_PRODUCTION(settings.cloudFunctions),
      Android_Package_ID(settings.packageId),
      Tessaly_Bundle_ID(settings.promotedApps.tessaly.storeId()),
      Numbrook_Bundle_ID(settings.promotedApps.numbrook.storeId()),
      PrivacyText(
          "Please take a moment to review the updated Terms and Privacy Policy.\n\n"
          " By conforming \"Yes\", you agree to the Privacy Policy and Terms of Services.\n\n"
          " For Any Questions, Please drop us email to " +
          settings.supportEmail) {
    // The members are all initialised before the body runs, so the helpers can assign to them.
    setBuiltInGifts(*this);
    setBuiltInReminders(*this);
}

// For a new user these equal the in-class defaults, and a hint costs the reward of 25 puzzles (50
// / 2); for others it costs that of 5 (25 / 5).
void Const::setLoaderEconomy(bool newUser) {
    WORD_COIN = newUser ? 2 : 5;
    HINT_COST = newUser ? 50 : 25;
}

}  // namespace quorbly
