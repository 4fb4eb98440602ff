// The controller of the gameplay scene. It builds puzzle after puzzle in place, and hands each finished one on.
#pragma once

#include <string>

#include "framework/scenes/base_controller.h"
#include "gameplay/guides/guide.h"
#include "platform/engine/widgets/text.h"
#include "state/content/records.h"

namespace quorbly {

class MainController final : public BaseController {
public:
    using BaseController::BaseController;

    enum class TypeofPoint { word, mission, daily, seasonal };

    /// Builds today's puzzle, the match's, or the one at the active position.
    void LoadGameScene();
    void BuildScene() override { LoadGameScene(); }
    void NavigateBack() override;
    /// Every line is shown: the win panel or the daily gift follows, once.
    void OnComplete();
    void AddScoreforLB(TypeofPoint type);

    [[nodiscard]] const Words& gameLevel() const { return gameLevel_; }
    [[nodiscard]] std::string BuildLevelName() const;

    /// Shows the guide, with only the buttons that it explains, unless the player has seen it.
    void showGuideOnce(Guide::Type type);
    /// Hides each button whose flag is false. The special hint goes with the hint.
    void OnGuideOpened(bool Suffle, bool Hint, bool ExtraWord, bool Mission, bool AdsButton);
    void OnGuideClose();
    void OnAdFetchedCallBack();
    void OnMissionUpdateUI(int count);
    void OnExtraWordUpdate();
    void stopHintPulses();

    void btnShare();
    void ShowRewardVideo();
    void TestingWinButton();

    /// Raised before the next puzzle is built: the board's cells return to their pool.
    Event<> winAction;

    Node& btnHint = bind("btnHint");
    Node& btnSpecialHint = bind("btnSpecialHint");

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onPause(bool /*paused*/) override { saveUnlessWon(); }
    void onQuit() override { saveUnlessWon(); }
    void connectButtons();
    void refreshVideoButton();
    void saveUnlessWon();
    [[nodiscard]] bool isLowOnCoins() const;

    Routine LoadGameData();
    [[nodiscard]] const Words* choosePuzzle();
    void setTitles(std::string_view title, std::string_view subtitle);
    void showStartGuide();
    Routine showStartDialogs();
    void askEasyOrTough();
    void ShowInfoDialog();
    void DataInit();
    void finishDailyPuzzle();
    void offerDailyGift();

    Node& btnSuffle_ = bind("btnSuffle");
    Node& videoAdsButton_ = bind("VideoAdsButton");
    Node& btnCollectiveItem_ = bind("btnCollectiveItem");
    Node& btnExtraWords_ = bind("btnExtraWords");
    Node& btnMission_ = bind("btnMission");
    Text& btnExtraWordText_ = bind<Text>("btnExtraWordText");
    Text& btnMissionCount_ = bind<Text>("btnMissionCount");

    Words gameLevel_;
    /// Of the last regular puzzle that was built.
    Position position_;
};

/// Whether the puzzle in play is today's, and solved.
inline bool isFinishedDailyPuzzle(const Const& consts) {
    return consts.IS_Daily_PuzzlePress && consts.IS_Daily_Puzzle_Finished;
}

}  // namespace quorbly
