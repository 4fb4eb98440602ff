/*
 * Slides the side menu in and out, keeps its badges and texts current, and carries out the chosen
 * entry. Show refreshes the badges and progress as it opens; in between, listeners on missions,
 * puzzle progress, scrolling and user details update single parts. An entry is chosen in two
 * steps: MenuButton calls Hide and then OnClickListener, which runs follow after a short delay.
 * The shared flag isSideMenuOpen lets Hide act only on an open menu.
 */
#include "shell/menu/hamburger_menu.h"

#include "features/bonus/bonus_rules.h"
#include "features/challenge/season_rules.h"
#include "features/daily_puzzle/today.h"
#include "features/missions/mission_actions.h"
#include "framework/animation/tween_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/base_controller.h"
#include "framework/scenes/screen_fader.h"
#include "monetization/offers/iap_offer.h"
#include "online/cloud/user_controller.h"
#include "state/device/links.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {

constexpr float kActionDelay = 0.3F;
constexpr float kBadgeFadeSeconds = 0.5F;
constexpr float kNearTheEnd = 0.2F;

void HamburgerMenu::onCreate() {
    // The closed place is one menu width left of the open one: a menu 600 wide rests at -600, just
    // out of sight.
    Menu_.setPosition({closedX_, 0});
    onClick("blackBG", &HamburgerMenu::Hide);
    onClick("btnCloseMenu", &HamburgerMenu::Hide);
    onClick("CallPromo_Tessaly", [this] { callPromo(ctx.settings.promotedApps.tessaly, "tessaly"); });
    onClick("CallPromo_Numbrook", [this] { callPromo(ctx.settings.promotedApps.numbrook, "numbrook"); });
    listen(entries_.scrolled, &HamburgerMenu::OnScrollValueChange);
    listen(events.menuRequested, &HamburgerMenu::Show);
    listen(events.backPressed, &HamburgerMenu::Hide);
    listen(events.onTimeUIChange, [this](std::string_view time) { bind<Text>("txtOfferTimer").setText(time); });
    listen(events.OnPuzzlePerChange, &HamburgerMenu::OnPuzzlePerChange);
    listen(prefs.onMissionReached, &HamburgerMenu::OnLevelUp);
    listen(instance<MissionActions>().onMissionUpdateUI, &HamburgerMenu::OnMissionUpdateUI);
}

void HamburgerMenu::onStart() {
    listen(instance<UserController>().user().detailsUpdated, &HamburgerMenu::SetupProfile);
    // The listener reports only later changes, so the profile already known is put in here.
    SetupProfile();
    CUtils::GetSeasonalChallenge(ctx);
    announcePuzzleProgress(ctx);
}

void HamburgerMenu::Show() {
    consts.MULTIPLAYER_CLICK = false;
    // Over the win dialog the menu stays shut, except in a daily puzzle. The multiplayer flag is
    // cleared even when the menu does not open.
    if (consts.Is_WinDialogOpen && !consts.IS_Daily_PuzzlePress) return;
    bind("gAchivement").setActive(false);
    log.debug("[Prefs] referral: {}, DB: {}", prefs.enableReferral(), prefs.enableDB());
    // Hide sends the opposite request, so the two must stay paired or the banner stays unwanted
    // after the menu closes.
    events.bannerWanted(false);
    showBadges();
    showSeasonalEntry();

    consts.isSideMenuOpen = true;
    // Undoes the lock that Hide put on the node; without it a reopened menu would take no clicks.
    node().setInteractive(true);
    Menu_.setActive(true);
    TweenManager::ShowMenu(Menu_, blackBG_);
    instance<Sound>().PlayButton();
    showProgress();
}

void HamburgerMenu::showBadges() {
    OnMissionUpdateUI(consts.missionActiveCount);
    // Counts from the threshold itself: with a threshold of 3, the entry appears in session 3 if
    // the offer is active.
    bind("SpecialOffer").setActive(consts.GameSession >= consts.OfferTimer_AppearOn && prefs.isOfferActive());
    bind("DailyBonusGift").setActive(CUtils::isDailyBonusAvailable(ctx));
}

void HamburgerMenu::showSeasonalEntry() {
    // The data is tested here because its target is read below, which happens only while the
    // challenge is running.
    const bool running =
        consts.SeasonMissionIndex != kNoChallenge && consts.Season_Mission_Data && !prefs.isSeasonMissionAchive();
    auto& bar = bind<Image>("ProgressImage");
    bind("SeasonalChallange").setActive(running);
    // Emptied before the tween, so the bar fills from zero at each opening.
    bar.setFillAmount(0);
    if (!running) return;
    const int target = consts.Season_Mission_Data->target;
    log.debug("Const.Season_Mission_Data.target:{}", target);
    // A counter of 3 towards a target of 12 fills a quarter; a target of 0 leaves the bar empty
    // instead of dividing by it.
    TweenManager::FillProgressBar(
        bar, target > 0 ? static_cast<float>(prefs.seasonMissionCounter()) / static_cast<float>(target) : 0);
}

void HamburgerMenu::showProgress() {
    const std::string name = prefs.User_Name();
    const int levels = prefs.TotalUnlockedLevelAdded();
    bind<Text>("txtName").setText(name.empty() ? "Guest" : name);
    bind("PromoBanner").setActive(false);
    txtLevel_.setText(formatText(levels > 1 ? "Levels {0}" : "Level {0}", levels));
    bind<Text>("txtCategory").setText(instance<GameSkeleton_Deserialize>().Get_UnlockedCategory_Name());
}

void HamburgerMenu::Hide() {
    // Clears the flag and learns its old value in one step. The back key calls this even with the
    // menu closed, and a second call must not repeat the animation or ask for the banner again.
    if (!std::exchange(consts.isSideMenuOpen, false)) return;
    log.debug("Hide Menu ");
    // A second entry must not be chosen while the menu slides away.
    node().setInteractive(false);
    TweenManager::HideMenu(Menu_, closedX_, blackBG_);
    events.bannerWanted(true);
}

void HamburgerMenu::OnClickListener(MenuItemType item) {
    // The entry is captured by value, as the call has long returned when the action runs.
    after(kActionDelay, [this, item] { follow(item); });
}

// The board plays on under the fader, so a daily puzzle stays marked as one until its controller goes.
void HamburgerMenu::leaveBoard() {
    // The offer button is brought back on the way out of the board, but only while an offer is
    // active.
    if (prefs.isOfferActive()) showOfferButton(ctx, true);
    events.boardSaveRequested();
}

void HamburgerMenu::follow(MenuItemType item) {
    using namespace CommonConst;
    constexpr DialogShow kReplace = DialogShow::REPLACE_CURRENT;
    switch (item) {
        case MenuItemType::Home:
            // Already being there, the entry does nothing, and so neither reloads the scene nor
            // asks for a save.
            if (isCurrentScene(ctx, HOME_SCENE_NO)) break;
            leaveBoard();
            CUtils::LoadScene(ctx, HOME_SCENE_NO, true);
            break;
        case MenuItemType::Category:
            if (isCurrentScene(ctx, WORLD_SCENE_NO)) break;
            leaveBoard();
            CUtils::LoadScene(ctx, WORLD_SCENE_NO, true);
            break;
        case MenuItemType::DailyPuzzle:
            // An ordinary puzzle uses the same scene, so the scene number alone cannot tell that
            // the daily one is being played.
            if (isCurrentScene(ctx, GAMEPLAY_SCENE_NO) && consts.IS_Daily_PuzzlePress) break;
            // With the win dialog open the puzzle is over, so the board is not asked to save.
            if (!consts.Is_WinDialogOpen) leaveBoard();
            showDialog(ctx, DialogType::DailyPuzzle);
            break;
        case MenuItemType::Settings:
            // The player stays on the board behind these dialogs, so only the save is requested,
            // not the whole of leaveBoard.
            events.boardSaveRequested();
            showDialog(ctx, DialogType::Settings);
            break;
        case MenuItemType::Themes:
            events.boardSaveRequested();
            showDialog(ctx, DialogType::Theme, kReplace);
            break;
        case MenuItemType::Mission: showDialog(ctx, DialogType::Mission); break;
        case MenuItemType::SpecialOffer: showDialog(ctx, DialogType::Offer); break;
        case MenuItemType::FreeCoins: showDialog(ctx, DialogType::FreeCoins); break;
        case MenuItemType::DailyReward: showDialog(ctx, DialogType::DailyBonus); break;
        case MenuItemType::BuyCoins: showDialog(ctx, DialogType::Shop); break;
        case MenuItemType::RateUS: showDialog(ctx, DialogType::RateUs); break;
        case MenuItemType::SeasonalChallange: showDialog(ctx, DialogType::Seasonal, kReplace); break;
        case MenuItemType::Achievements: showDialog(ctx, DialogType::GooglePlayGames, kReplace); break;
        // None, the Facebook entries and the two leaderboards have no action here.
        default: break;
    }
}

void HamburgerMenu::SetupProfile() {
    log.debug("[Hamburger Menu] inside setup profile.");
    const Sprite& picture = instance<UserController>().user().profilePic();
    SetProfile(picture);
    if (picture) {
        // Set only once a picture has been found, and never reset here when one is missing.
        prefs._1stTimeFBLoginAppearance.set(true);
    } else {
        log.debug("[Hamburger Menu] profile pic not found");
    }
    log.debug("[Hamburger Menu] exiting setup profile.");
}

void HamburgerMenu::SetProfile(const Sprite& picture) {
    auto& own = bind<Image>("facebookProfilePicture");
    own.setSprite(picture);
    // Exactly one of the two pictures is visible: the player's own if there is one, else the
    // default.
    own.setActive(picture != nullptr);
    bind("defaultProfilePicture").setActive(!picture);
}

void HamburgerMenu::OnMissionUpdateUI(int count) {
    // A fade still running from an earlier update is stopped first, or the two would pull the
    // badge towards different ends.
    tween::kill(MissionImage_);
    tween::fadeGroup(MissionImage_, count > 0 ? 1 : 0, kBadgeFadeSeconds);
    bind<Text>("txtMissionCount").setNumber(count);
}

void HamburgerMenu::OnPuzzlePerChange(int percent) {
    // 0 or less invites the player to start, 45 reads "45%", and anything above 100 is held at
    // "100%".
    bind<Text>("txtPuzzleProgress").setText(percent <= 0 ? "Play Now !" : formatText("{0}%", std::min(percent, 100)));
}

void HamburgerMenu::OnLevelUp(const std::string& key, int value) {
    // Other missions report through the same event, so the key is checked before the level text is
    // touched.
    if (key == "Levels" && value > 0) txtLevel_.setText(formatText("Level {0}", value));
}

void HamburgerMenu::OnScrollValueChange(float position) {
    log.debug("pos :: {}", position);
    // Entries that fit need no arrows. Otherwise a position of 0.1 shows the up arrow, 0.9 the
    // down arrow, and 0.5 neither.
    const bool overflows = entries_.content().size().y > entries_.size().y;
    bind("upArrow").setActive(overflows && position < kNearTheEnd);
    bind("downArrow").setActive(overflows && position > 1 - kNearTheEnd);
}

void HamburgerMenu::callPromo(const Settings::PromotedApp& app, std::string_view name) {
    // The last argument is false for the mere question; the call with true is made only once the
    // app is known to be installed.
    if (CUtils::IsAppInstalled(ctx, app.packageId, false)) {
        log.debug("[Call Promo]  Installed : True");
        CUtils::IsAppInstalled(ctx, app.packageId, true);
    } else {
        CUtils::OpenStore(ctx, app.storeId());
    }
    ctx.analytics.SendEvent("activity", "event", "promoclick");
    ctx.analytics.SendEvent("activity", "cross_promotion", name);
    Hide();
}

}  // namespace quorbly
