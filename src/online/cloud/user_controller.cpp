/*
 * Takes the player through sign-in, sync, saving and sign-out. Initialize checks the hosted
 * services and reopens the database for an account that is still signed in; a new sign-in goes
 * through onSignedIn to CheckRemoteProgress, whose answers return as events and end in
 * RestoreComplete or in the dialog that offers the cloud's progress. Changed preferences gather in
 * modifiedValues_ under their server keys until a save merges them into the record. Saving is
 * blocked until initialized_ is set, and isFetching_ keeps a second sync from starting during the
 * first.
 */
#include "online/cloud/user_controller.h"

#include <array>

#include <nlohmann/json.hpp>

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/toast.h"
#include "framework/wallet/currency_controller.h"
#include "gameplay/progress/game_reset.h"
#include "monetization/rewards/reward_videos.h"
#include "online/account/cloud_authenticator.h"
#include "online/account/invite_controller.h"
#include "online/cloud/cloud_database.h"
#include "online/push/push_messaging_controller.h"
#include "platform/services/hosted/hosted_services.h"
#include "platform/services/wire/json_text.h"
#include "state/time/time_text.h"

namespace quorbly {
namespace {

constexpr float kToastSeconds = 1.5F;
constexpr float kRestoreCompleteDelay = 2;
constexpr int kReferralBonus = 300;
constexpr int kPuzzlesForReferral = 10;
constexpr std::size_t kIdCharactersInName = 6;
constexpr const char* kAccessTokenKey = "user_controller_fbat";
constexpr const char* kSyncFailed = "Failed to sync.";
/// The name, the social id and the sign-in reward follow the account whichever progress the player keeps.
constexpr std::array kProfileKeys{"18|n", "18|fi", "3|fbl"};

nlohmann::json profileOf(const nlohmann::json& record) {
    nlohmann::json profile;
    for (const char* key : kProfileKeys) {
        // The check has to come first, because indexing a constant JSON object by an absent key is
        // undefined. With no profile key present the result stays null, which decodes to an empty
        // map.
        if (record.contains(key)) profile[key] = record[key];
    }
    return profile;
}

}  // namespace

UserController::UserController(const Placement& placement) : GameComponent(placement) {}

UserController::~UserController() = default;

void UserController::onCreate() {
    listen(prefs.markedForCloud, &UserController::ModifyingField);
    listen(events.win, [this] {
        if (db_) GameCounter();
    });
    // The preferences may outlive this component, so the callback holds a checked reference and
    // answers an empty id once the controller is gone.
    prefs.cloudUserId = [self = Ref{this}] { return self ? self->user_.userID() : std::string{}; };
}

// The quit handlers of others still land coins and store the board, so the last save waits until they have run.
void UserController::onDestroy() {
    if (engine().quitting()) SaveProgressToRemote();
}

// Starting.

void UserController::Initialize() {
    user_.LoadProfile();
    initialized_ = false;
    // Only an available status spares the next check; after a failure, a later Initialize asks
    // again.
    cloudDependency_ == DependencyStatus::Available ? InitCloud() : CheckCloudDependencyStatus();
}

void UserController::CheckCloudDependencyStatus() {
    const auto onStatus = [this](DependencyStatus status) {
        cloudDependency_ = status;
        status == DependencyStatus::Available ? InitCloud() : InitializationFailed();
    };
    ctx.services.hosted.checkDependencies({*this, onStatus});
}

void UserController::InitCloud() {
    // The stored flag alone is not enough: the authenticator must confirm the sign-in. If it does
    // not, the local traces are removed and the player has to sign in again.
    if (user_.isFacebookLoggedIn() && authenticator_ && authenticator_->isLoggedIn()) {
        user_.UpdateDetails(*authenticator_->user());
        if (prefs.enableDB()) InitDB();
        InitializationComplete();
    } else if (user_.isFacebookLoggedIn()) {
        forgetSocialSignIn();
        ctx.analytics.SendDev("UserController", "Re_authenticating");
        InitializationFailed();
    }
    instance<PushMessagingController>().Initialize();
}

void UserController::InitDB() {
    // The listeners are attached once, at creation; a later call merely hands over the current id.
    // A second set would handle each answer twice.
    if (!db_) {
        db_ = std::make_unique<CloudDatabase>(ctx);
        listen(db_->saveSuccess, [this] { log.debug("[user] Progress saved"); });
        listen(db_->saveError, [this](const std::string& error) { log.error("[user] Saving failed: {}", error); });
        listen(db_->fetchSuccess, &UserController::OnFetchDone);
        listen(db_->fetchError, &UserController::onFetchFailed);
        listen(db_->syncCheckSuccess, &UserController::onWordsChecked);
        listen(db_->syncCheckError, [this](const std::string& error) {
            log.error("[user] The word check failed: {}", error);
            endWordCheck(kSyncFailed);
        });
    }
    db_->Initialize(prefs.Player_ID());
}

void UserController::InitializationComplete() {
    const Device& device = ctx.services.device;
    deviceID_ = device.deviceId();
    prefs.LoginDateTime.set(dateTimeText(ctx.clock.utc()));
    // Queued directly under its server key, because the field table has no such entry and
    // ModifyingField would refuse it.
    modifiedValues_["3|old"] = false;
    if (std::string id = device.advertisingId(); !id.empty()) prefs.androidAdID.set(std::move(id));
    // Set before the events, so that a listener that saves in response is not turned away.
    initialized_ = true;
    events.initEnd();
    cloudInitializationComplete(true);
}

void UserController::InitializationFailed() {
    prefs.LoginDateTime.set(dateTimeText(ctx.clock.utc()));
    // Leaves initialized_ alone, so saving stays blocked. The reload brings the account in line
    // with the preferences, from which the sign-in may just have been removed.
    user_.LoadProfile();
    events.initEnd();
    cloudInitializationComplete(false);
}

void UserController::completeInitializationOnce() {
    // Keeps a repeated sync from raising the initialisation events again.
    if (!initialized_) InitializationComplete();
}

// Saving.

void UserController::ModifyingField(std::string_view key, const PrefValue& value) {
    const std::optional<std::string_view> serverKey = ProgressRecord::map_local_to_server(key);
    if (!serverKey) return log.error("[user] \"{}\" is not a field of the progress record", key);
    // The latest value replaces an earlier one: coins set to 100 and then to 120 leave one entry
    // of 120.
    modifiedValues_[std::string{*serverKey}] = value;
}

const char* UserController::whyNotSaving() const {
    // Answers null when a save may go ahead. The final test is what lets SaveProgressToRemote use
    // the database pointer unchecked.
    if (!initialized_) return "the cloud is not initialised";
    if (!prefs.enableDB()) return "the database is switched off";
    if (user_.userID().empty()) return "there is no user id";
    if (modifiedValues_.empty()) return "nothing has changed";
    return db_ ? nullptr : "there is no database";
}

void UserController::SaveProgressToRemote() {
    if (const char* reason = whyNotSaving()) return log.debug("[user] Progress is not saved: {}", reason);
    // The queue is not emptied here, so fields of a failed save go out again with the next one.
    db_->Save(modifiedValues_);
}

void UserController::GameCounter() {
    // The referrer is rewarded once the invited player has reached ten puzzles and the reward is
    // not yet marked as achieved.
    if (prefs.WordNumber() >= kPuzzlesForReferral && !prefs.Referedby().empty() && !prefs.IsReferalAchieved()) {
        instance<InviteController>().RewardTheRefferWithCoins();
    }
    if (user_.isFacebookLoggedIn() && prefs.IsLastLevel()) SaveProgressToRemote();
}

void UserController::OnBallanceChanged() {
    const std::string& reward = consts._2xheader;
    // Only balance changes under these three reward headers count as progress; other coin
    // movements do not trigger a save.
    if (reward == Const::FB2xLoginHeader || reward == Const::CategoryUpLabel || reward == Const::LevelUpLable) {
        GameCounter();
    }
}

void UserController::FetchMultiplayerData() {
    if (db_) db_->FetchMultiplayerData();
}

void UserController::SaveMultiplayerPVPData() {
    if (db_) db_->SaveMutiplayerData();
}

// Sync and restore.

void UserController::CheckRemoteProgress() {
    if (!prefs.enableDB() || isFetching_) return completeInitializationOnce();
    isFetching_ = true;
    if (!db_) InitDB();
    // The first sync needs the whole record for the profile and the guest id. Later ones compare
    // the word counters first and fetch only if the cloud is ahead.
    prefs.completeSyncDone() ? db_->FetchSyncStatus() : db_->Fetch();
}

void UserController::onWordsChecked(bool updateAvailable) {
    // isFetching_ stays set across the follow-up fetch, whose own answer clears it.
    updateAvailable ? db_->Fetch() : endWordCheck(Const::Cloud_Sync_No);
}

void UserController::endWordCheck(const char* message) {
    // Serves both a check that finds nothing newer and one that fails; just the message differs,
    // and the device's progress stays.
    completeInitializationOnce();
    RestoreComplete();
    isFetching_ = false;
    showToast(ctx, message, kToastSeconds);
}

void UserController::onFetchFailed(const std::string& error) {
    log.error("[user] Fetching failed: {}", error);
    isFetching_ = false;
    RestoreComplete();
    // The account is still signed in, so initialisation completes and saving can go on without the
    // fetched record.
    InitializationComplete();
}

void UserController::OnFetchDone(const nlohmann::json& data) {
    // Keeps a copy, since the restore runs later, after the player has chosen in the dialog.
    remote_db_progress_ = data.is_null() ? nullptr : std::make_unique<const nlohmann::json>(data);
    if (data.empty()) {
        log.debug("[user] The cloud holds no progress");
        RestoreComplete();
    } else {
        takeRecord(data);
    }
    isFetching_ = false;
    InitializationComplete();
}

void UserController::takeRecord(const nlohmann::json& record) {
    // Must come before RestoreComplete: it brings in the account's reward flag, without which an
    // account that has claimed the sign-in reward would be offered it again.
    if (const std::optional<CloudValues> profile = ProgressRecord::decode(profileOf(record))) store(*profile);

    // A missing counter becomes -1, which is below any real count, so no restore is offered.
    const int words = ProgressRecord::integerAt(record, ProgressRecord::kWordNumber).value_or(-1);
    // With 30 words here and 45 in the cloud the dialog opens, and its choice leads to
    // RestoreComplete later. With equal counts the sync ends at once.
    if (prefs.WordNumber() < words) {
        remote_wn = words;
        remote_coins = ProgressRecord::integerAt(record, ProgressRecord::kCoins).value_or(-1);
        showDialog(ctx, DialogType::retrieveData, DialogShow::REPLACE_CURRENT);
    } else {
        RestoreComplete();
        showToast(ctx, Const::Cloud_Sync_No, kToastSeconds);
    }

    if (std::string guestId = wire::textAt(record, ProgressRecord::kGuestId); !guestId.empty()) {
        prefs.Multiplayer_DB_Fake_User_ID.set(std::move(guestId));
        // Fetches again under the account's guest id. A request that RestoreComplete began under
        // another id is dropped when its answer arrives.
        FetchMultiplayerData();
    }
    prefs.completeSyncDone.set(true);
}

void UserController::SaveRemoteProgressToLocal() {
    if (!remote_db_progress_) return events.initEnd();
    // The whole record is decoded before anything is stored, so a field of the wrong type leaves
    // the device's progress untouched.
    const std::optional<CloudValues> values = ProgressRecord::decode(*remote_db_progress_);
    if (!values) {
        log.error("[user] The cloud's progress has a field of the wrong type, so none of it is restored");
        events.initEnd();
        return showToast(ctx, kSyncFailed, kToastSeconds);
    }
    store(*values);
    CUtils::ResetGame(ctx);
    after(kRestoreCompleteDelay, [this] { RestoreComplete(); });
}

void UserController::store(const CloudValues& values) {
    for (const auto& [serverKey, value] : values) {
        // Unwrapping the key throws for one outside the field table; decode yields keys from that
        // table alone.
        prefs.encrypted().set(ProgressRecord::map_server_to_local(serverKey).value(), value);
        // A value queued earlier is out of date now, and the next save would write it over the cloud's.
        modifiedValues_.erase(serverKey);
    }
    prefs.encrypted().save();
}

void UserController::RestoreComplete() {
    // The stored flag limits the sign-in reward to one showing, although this method ends several
    // sync paths and may run often.
    if (!prefs.rewardClaimed_FacebookLogin()) {
        CUtils::Show2XDialog(ctx, Const::FbCoins, Const::FB2xLoginHeader);
        prefs.rewardClaimed_FacebookLogin.set(true);
    }
    FetchMultiplayerData();
}

// The account.

CloudAuthenticator& UserController::InitAuth() {
    if (!authenticator_) {
        authenticator_ = std::make_unique<CloudAuthenticator>(ctx.services.hosted.authentication(), log);
        listen(authenticator_->signinSuccess, &UserController::onSignedIn);
        listen(authenticator_->signinFailed, &UserController::onSignInFailed);
        // Comes after the listeners are attached, so a result reported during initialisation is
        // not lost.
        authenticator_->Initialize();
    }
    return *authenticator_;
}

void UserController::onSignedIn(const AuthenticatedUser& account) {
    user_.UpdateDetails(account);
    // An id of "abcdefgh" gives "Guest_abcdef"; a shorter id is used whole.
    if (account.name.empty()) user_.UpdateName("Guest_" + account.id.substr(0, kIdCharactersInName));
    // InitDB reads the user id from the preferences, so the account must be saved first.
    user_.Save();
    if (prefs.enableDB()) InitDB();
    // A guest's sync is never answered, and must not hold up the account's.
    isFetching_ = false;
    CheckRemoteProgress();
    prefs.Is_SingIn_Clicked_by_Invite.set(false);
}

void UserController::onSignInFailed(const std::string& error) {
    log.error("[user] Signing in failed: {}", error);
    // Clears the stored sign-in first, because the failure path reloads the profile from those
    // preferences.
    forgetSocialSignIn();
    InitializationFailed();
}

void UserController::forgetSocialSignIn() {
    prefs.encrypted().erase(kAccessTokenKey);
    prefs.isFacebookLoggedIn.set(false);
    prefs.facebookUserID.set("");
    deleteProfilePicture(ctx);
}

void UserController::FacebookLogin() {
    log.debug("[user] Logging in to facebook");
    // Blocks saving until the sign-in is answered, and lets initialisation complete afresh for the
    // new account.
    initialized_ = false;
}

void UserController::FacebookLogout() {
    initialized_ = false;
    // Nothing of the account may stay, or a later save would write the wiped progress over its record.
    if (authenticator_) authenticator_->SignOut();
    user_.UpdateDetails({});
    db_.reset();
    remote_db_progress_.reset();
    isFetching_ = false;
    modifiedValues_.clear();

    instance<Game>().Reset();
    CUtils::ResetGame(ctx);
    prefs.facebook_firstLogin.set(false);
    // Runs last, so that the profile is loaded from the preferences as the reset has left them.
    Initialize();
}

void UserController::ClaimReferralBonus() {
    // Nothing here records the claim, so the caller has to see to it that it happens once.
    CurrencyController::CreditBalance(ctx, kReferralBonus);
    showToast(ctx, "Referral Bonus Claimed!!", kToastSeconds);
}

}  // namespace quorbly
