// The bar at the top of every scene after the loader. It builds each scene that loads, and pays rewards.
#pragma once

#include <map>

#include "framework/wallet/currency_animation.h"
#include "platform/engine/widgets/particles.h"
#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class HeaderManager final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void btnBack();
    void BtnSpinWheel();
    void btnShop();
    void JumpToCategoty();
    void HideHeaderBar() { container_.setActive(false); }
    void ShowHeaderbar() { container_.setActive(true); }

    /// The coins are credited when they land, a second later. They are credited once whatever happens meanwhile: a
    /// pause holds the flight, a quit credits them at once, and after a kill the next start does.
    void CreateFlyingCoin(int coinAmt, bool is2x, float delay = 0);
    /// Only the picture flies: the caller adds the spins.
    void AddSpin();
    void stopCoinSparkles() { PS_.stop(); }

    /// The overlay that covers the game while the cloud layer starts.
    void CloudInitStart(std::string_view message);
    void CloudInitEnd();

    Text& txtTitle = bind<Text>("txtTitle");
    Text& txtSubTitle = bind<Text>("txtSubTitle");

private:
    void onCreate() override;
    void onStart() override;
    void onQuit() override { landAll(); }

    void OnLevelFinishedLoading(const Scene& scene);
    Routine buildScene(int sceneNo);
    void showControlsOf(int sceneNo);
    void askAboutRatingAndLiking();

    void fly(int flight, int coinAmt);
    void land(int flight);
    void landAll();
    void storeCoinsInFlight();

    Node& container_ = bind("container");
    Node& btnBack_ = bind("btnBack");
    Node& btnCategory_ = bind("JumpToCategoty");
    Node& spinLocation_ = bind("BtnSpinWheel");
    Node& coinPosition_ = bind("coinPosition");
    Particles& PS_ = bind<Particles>("PS");
    Node& cloud_processing_ = bind("cloud_processing");
    CurrencyAnimation& coinAnimator_ = bind<CurrencyAnimation>("coinAnimator");

    std::map<int, int> coinsByFlight_;
    int flightsStarted_ = 0;
};

/// Pays a reward by a coin flight, or straight into the wallet while there is no header.
void payCoins(Context& ctx, int coinAmt, bool is2x = false);
/// The coins are owed from now, but their flight starts after `delay` seconds.
void payCoinsAfter(Context& ctx, int coinAmt, float delay);

}  // namespace quorbly
