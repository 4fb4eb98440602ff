// The adapters on the ad manager's node. Each keeps one ad of the network loaded, for one account.
#pragma once

#include <string>
#include <string_view>

#include "monetization/ads/ad_accounts.h"
#include "monetization/ads/ad_capabilities.h"
#include "platform/services/ads/full_screen_ads.h"

namespace quorbly {

/// What all adapters share. `Format` is the network's class of ad.
template <class Format>
class AdAdapter : public GameComponent, public IAdReady {
public:
    using GameComponent::GameComponent;

    [[nodiscard]] bool IsAdReady() const override { return ad.isLoaded(); }

protected:
    void onStart() override { load(); }
    /// Asks for restricted data processing, no personalisation, and content for a general audience.
    void load() { ad.load(unitId(), {{{"rdp", "1"}, {"npa", "1"}, {"max_ad_content_rating", "G"}}}); }
    void logOn(Event<>& event, std::string_view what) {
        listen(event, [this, what] { log.debug("{} {}", account(), what); });
    }

    Format ad{*this, ctx.services.device};

private:
    /// Read at each load.
    [[nodiscard]] virtual std::string unitId() const = 0;
    [[nodiscard]] virtual std::string_view account() const = 0;
};

class BannerAdapter : public AdAdapter<BannerView>, public IBannerTag, public IShowAd<BannerPos>, public IHideAd {
public:
    using AdAdapter::AdAdapter;

    void ShowAd(BannerPos pos) override { ad.show(pos); }
    void HideAd() override { ad.hide(); }

private:
    void onCreate() override { logOn(ad.failedToLoad, "failed to load"); }
};

class AdmobBanner final : public BannerAdapter {
public:
    using BannerAdapter::BannerAdapter;

private:
    [[nodiscard]] std::string unitId() const override { return ctx.settings.adUnits.admobBanner; }
    [[nodiscard]] std::string_view account() const override { return "admob"; }
};

class ReadAdExBanner final : public BannerAdapter, public IRequestAd {
public:
    using BannerAdapter::BannerAdapter;

    void RequestAd() override { load(); }

private:
    [[nodiscard]] std::string unitId() const override { return ctx.settings.adUnits.readAdExBanner; }
    [[nodiscard]] std::string_view account() const override { return "readadex"; }
};

class InterstitialAdapter : public AdAdapter<InterstitialAd>, public IInterstitialTag, public IShowAd<Callback<>> {
public:
    using AdAdapter::AdAdapter;

    void ShowAd(Callback<> onAdComplete) override;

protected:
    void onCreate() override;
    /// Calls the completion, if one is kept, and loads the next ad.
    virtual void OnAdFinished();

private:
    Routine finishAtEndOfFrame();

    Callback<> onAdComplete_;
};

class AdmobInterstitial final : public InterstitialAdapter {
public:
    using InterstitialAdapter::InterstitialAdapter;

private:
    [[nodiscard]] std::string unitId() const override { return node().as<MyAdmob>().InterstitialAdUnitId; }
    [[nodiscard]] std::string_view account() const override { return "admob"; }
};

class ReadAdExInterstitial final : public InterstitialAdapter, public IRequestAd {
public:
    using InterstitialAdapter::InterstitialAdapter;

    void RequestAd() override { load(); }

private:
    [[nodiscard]] std::string unitId() const override { return node().as<MyReadAdEx>().InterstitialAdUnitId; }
    [[nodiscard]] std::string_view account() const override { return "readadex"; }
};

/// Switched by a remote setting. It alone tries again after a failed load.
class AdExInterstitial final : public InterstitialAdapter, public IRequestAd {
public:
    using InterstitialAdapter::InterstitialAdapter;

    void RequestAd() override { load(); }
    [[nodiscard]] bool IsAdReady() const override { return prefs.enableAdex() && ad.isLoaded(); }

private:
    void onCreate() override;
    void onStart() override;
    void OnAdFinished() override;
    [[nodiscard]] std::string unitId() const override { return prefs.adexInterstitalID(); }
    [[nodiscard]] std::string_view account() const override { return "adex"; }
};

/// It loads on request too: otherwise a start without a connection would leave the whole run without videos.
class AdmobReward final : public AdAdapter<RewardedAd>,
                          public IRewardTag,
                          public IShowAd<Callback<bool>>,
                          public IRequestAd {
public:
    using AdAdapter::AdAdapter;

    void ShowAd(Callback<bool> onAdComplete) override;
    void RequestAd() override { load(); }

private:
    void onCreate() override;
    Routine OnAdFinished();
    [[nodiscard]] std::string unitId() const override { return node().as<MyAdmob>().RewardAdUnitId; }
    [[nodiscard]] std::string_view account() const override { return "admob"; }

    Callback<bool> onAdComplete_;
    bool finished_ = false;
};

}  // namespace quorbly
