// The cloud controller: the account, the changes that wait to be saved, and the rules of sync and restore.
#pragma once

#include <memory>
#include <optional>

#include "online/account/user.h"
#include "online/cloud/progress_record.h"
#include "platform/services/hosted/dependency_status.h"
#include "state/game_component.h"

namespace quorbly {

class CloudAuthenticator;
class CloudDatabase;

/// Reach it through `instance<UserController>()`. The game offers no social sign-in yet, so every player is a guest,
/// for whom a sync only gets a guest id and the match statistics.
class UserController final : public GameComponent {
public:
    explicit UserController(const Placement& placement);
    ~UserController() override;

    [[nodiscard]] IUser& user() { return user_; }
    /// Empty until the initialisation is complete.
    [[nodiscard]] const std::string& deviceID() const { return deviceID_; }
    [[nodiscard]] bool isCloudReady() const { return initialized_; }

    /// The game is about to be covered, with this message, until `GameEvents::initEnd`.
    Event<std::string_view> initStart;
    Event<bool> cloudInitializationComplete;

    void Initialize();

    /// Queues the value of a preference for the next save.
    void ModifyingField(std::string_view key, const PrefValue& value);
    void SaveProgressToRemote();
    /// Compares the device with the cloud, and offers a restore when the cloud is ahead.
    void CheckRemoteProgress();
    /// Replaces the device's progress with the fetched record: all of it, or nothing when a field is unreadable.
    void SaveRemoteProgressToLocal();
    /// Ends a sync: pays the sign-in reward the first time, and fetches the match statistics.
    void RestoreComplete();
    /// Runs after every finished puzzle, once there has been a sync.
    void GameCounter();
    /// A change of the balance that pays the sign-in, category or level reward counts as a finished puzzle.
    /// No event of the game runs it.
    void OnBallanceChanged();

    // Both do nothing before the first sync of a run.
    void FetchMultiplayerData();
    void SaveMultiplayerPVPData();

    /// Makes the authenticator on first use, and answers it.
    CloudAuthenticator& InitAuth();
    void FacebookLogin();
    /// Wipes the device's progress with the account.
    void FacebookLogout();
    void ClaimReferralBonus();

    /// What the last restore offer holds, or -1 where the record lacks it.
    int remote_wn = -1;
    int remote_coins = -1;

private:
    void onCreate() override;
    void onDestroy() override;

    void CheckCloudDependencyStatus();
    void InitCloud();
    void InitDB();
    void InitializationComplete();
    void InitializationFailed();
    void completeInitializationOnce();

    void onSignedIn(const AuthenticatedUser& account);
    void onSignInFailed(const std::string& error);
    void forgetSocialSignIn();

    void onWordsChecked(bool updateAvailable);
    void endWordCheck(const char* message);
    void OnFetchDone(const nlohmann::json& data);
    void takeRecord(const nlohmann::json& record);
    void onFetchFailed(const std::string& error);
    void store(const CloudValues& values);
    [[nodiscard]] const char* whyNotSaving() const;

    User user_{ctx};
    /// Every change of this run: a save does not empty it.
    CloudValues modifiedValues_;
    std::unique_ptr<CloudDatabase> db_;
    std::unique_ptr<CloudAuthenticator> authenticator_;
    std::unique_ptr<const nlohmann::json> remote_db_progress_;
    std::string deviceID_;
    DependencyStatus cloudDependency_ = DependencyStatus::UnavailableOther;
    bool initialized_ = false;
    bool isFetching_ = false;
};

}  // namespace quorbly
