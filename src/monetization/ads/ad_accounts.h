// The ad-unit ids of the two ad accounts: built in, and replaced by the remote settings whenever those arrive.
#pragma once

#include <string>

#include "state/game_component.h"

namespace quorbly {

class AdAccount : public GameComponent {
public:
    using GameComponent::GameComponent;

private:
    void onCreate() final;
    virtual void read(const RemoteSettings& remote) = 0;
};

class MyAdmob final : public AdAccount {
public:
    using AdAccount::AdAccount;

    bool Admob_enabled = true;
    std::string bannerAdUnitId = ctx.settings.adUnits.admobBanner;
    std::string InterstitialAdUnitId = ctx.settings.adUnits.admobInterstitial;
    std::string RewardAdUnitId = ctx.settings.adUnits.admobRewarded;

private:
    void read(const RemoteSettings& remote) override;
};

class MyReadAdEx final : public AdAccount {
public:
    using AdAccount::AdAccount;

    bool ReadAdEx_enabled = true;
    std::string bannerAdUnitId = ctx.settings.adUnits.readAdExBanner;
    std::string InterstitialAdUnitId = ctx.settings.adUnits.readAdExInterstitial;

private:
    void read(const RemoteSettings& remote) override;
};

}  // namespace quorbly
