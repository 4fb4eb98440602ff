// The missions dialog: one row for each mission, where its coins are claimed.
#pragma once

#include <vector>

#include "features/missions/mission_rules.h"
#include "framework/dialogs/dialog.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/scroll_view.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

/// One row.
class MissionPrefb final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void setRecord(const Mission& record, Color tint);
    /// Shows the stored counter and target. A target that was never stored starts from the record's.
    void MissionLoad();

private:
    void onCreate() override { listen(btnCoin_.clicked, &MissionPrefb::btnOnClick); }
    void btnOnClick();
    void pay(int coins);
    /// Answers whether the dialog that offers it took over the reward.
    bool offerDoubling(int coins);
    void MissionNotify();
    void Progress(float fill);
    [[nodiscard]] int target() const { return kind_ ? (prefs.*kind_->target)() : record_.InitialValue; }
    [[nodiscard]] int counter() const { return kind_ ? (prefs.*kind_->counter)() : 0; }
    /// What a claim would give now.
    [[nodiscard]] MissionClaim result() const;

    Text& lblMissionMsg_ = bind<Text>("lblMissionMsg");
    Text& lblTarget_ = bind<Text>("lblTarget");
    Text& lblAmount_ = bind<Text>("lblAmount");
    Button& btnCoin_ = bind<Button>("btnCoin");
    Node& btnOff_ = bind("btnOff");
    Node& coinStack_ = bind("coinStack");
    Icon& icon_ = bind<Icon>("icon");
    Image& progressBar_ = bind<Image>("progressBar");

    Mission record_;
    const MissionKind* kind_ = nullptr;  ///< Null for a mission that nothing counts.
};

class Achivements final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;
    /// Reloads every row.
    void RefrenceMission();
    void RefreshMissionValue() { consts.UnClaimedCoin = 0; }

private:
    void StartLoading();
    void INIT(const std::vector<Mission>& missions);
    void LoadingDone();

    ScrollView& scrollRect_ = bind<ScrollView>("scrollRect");
    Node& container_ = bind("Container");
    Node& loadingText_ = bind("loadingText");
    Node& contentPanel_ = bind("ContentPanel");
    /// The tints of the rows' icons, in turn.
    std::vector<Color> color_ = attribute("iconColors", std::vector<Color>{kBlack});
};

}  // namespace quorbly
