#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "platform/adnetwork_a/MaxRecords.h"

namespace platform {

// The mediation network's client (network A): initialisation, full-screen adverts and the banner by
// ad-unit id. Every event is raised on the main thread, in a later frame than the call that caused it.
class IMaxClient {
public:
    virtual ~IMaxClient() = default;

    engine::Event<> OnSdkInitializedEvent;  // raised once, after the first InitializeSdk
    MaxFullscreenEvents Interstitial;       // interstitial callbacks
    MaxRewardedEvents Rewarded;             // rewarded callbacks
    MaxBannerEvents Banner;                 // banner callbacks

    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) = 0;
    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
    virtual void ShowInterstitial(std::string_view adUnitId) = 0;
    virtual void SetInterstitialExtraParameter(std::string_view adUnitId, std::string_view key,
                                               std::string_view value) = 0;

    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId) = 0;
    virtual void SetRewardedAdExtraParameter(std::string_view adUnitId, std::string_view key,
                                             std::string_view value) = 0;

    // A created banner loads by itself and stays hidden until shown.
    virtual void CreateBanner(std::string_view adUnitId, MaxBannerPosition position) = 0;
    virtual void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key,
                                         std::string_view value) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;
    virtual void DestroyBanner(std::string_view adUnitId) = 0;
    // Height in dp of an adaptive banner as wide as the given width in dp.
    virtual float GetAdaptiveBannerHeight(float widthDp) const = 0;

    // Opens the network's own mediation debugger.
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace platform
