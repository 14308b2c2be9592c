#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/adnetwork_b/AdmobAd.h"
#include "platform/adnetwork_b/AdmobBannerView.h"
#include "platform/adnetwork_b/AdmobRecords.h"

namespace platform {

// The mobile-ads network's client (network B) with its consent client, its preload buffers and its
// banner auto-refresh add-on. Every answer and event arrives on the main thread in a later frame.
class IAdmobClient {
public:
    using ConsentCallback = std::function<void(const std::optional<AdmobError>&)>;
    using PreloadCallback = std::function<void(const AdmobPreloadConfiguration&)>;

    virtual ~IAdmobClient() = default;

    // ---- consent
    // Updates the consent information; the callback gets an error or none.
    virtual void RequestConsentInfoUpdate(const AdmobConsentRequestParameters& parameters,
                                          ConsentCallback onUpdated) = 0;
    virtual bool CanRequestAds() const = 0;
    // Shows the consent form when the user still has to answer it; the callback gets its error or none.
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) = 0;
    virtual AdmobConsentStatus ConsentStatus() const = 0;

    // ---- start-up
    virtual void SetRequestConfiguration(const AdmobRequestConfiguration& configuration) = 0;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void RaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // Starts the client once; the callback gets the adapters' states.
    virtual void Initialize(std::function<void(const AdmobInitializationStatus&)> onInitialized) = 0;
    // Runs the action on the main thread in the next frame.
    virtual void ExecuteInUpdate(std::function<void()> action) = 0;

    // ---- preloading
    // Keeps each configuration's buffer full; `onAdAvailable` per advert that becomes ready,
    // `onAdsExhausted` when a poll took a buffer's last advert.
    virtual void Preload(const std::vector<AdmobPreloadConfiguration>& configurations,
                         PreloadCallback onAdAvailable, PreloadCallback onAdsExhausted) = 0;
    virtual bool IsInterstitialAdAvailable(std::string_view adUnitId) const = 0;
    // Takes one advert out of the buffer; none when it is empty.
    virtual std::shared_ptr<AdmobAd> PollInterstitialAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdAvailable(std::string_view adUnitId) const = 0;
    virtual std::shared_ptr<AdmobAd> PollRewardedAd(std::string_view adUnitId) = 0;

    // ---- banner add-on
    virtual std::shared_ptr<AdmobBannerView> CreateBannerView(std::string_view adUnitId, AdmobAdSize size,
                                                              AdmobAdPosition position,
                                                              AdmobBannerRefreshConfiguration configuration) = 0;
};

}  // namespace platform
