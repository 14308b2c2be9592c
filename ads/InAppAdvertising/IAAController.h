#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/IRemoveAdsStatus.h"
#include "ads/InAppAdvertising/IAdConfig.h"
#include "ads/InAppAdvertising/IAdRemote.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "services/Core/Interface/IFirebaseTracking.h"
#include "services/Core/Utility/EventBus/EventBinding.h"

namespace Kestrun {

// The game's ad policy and the only way game code reaches adverts: the interstitial cool-down and
// ad-break shield, rewarded adverts, the banner and the app-open placement, all handed to the registered
// ad service. It counts impressions and paid revenue from the SDK bus, and is the SDK's analytics sink.
// One instance at a time, surviving scene loads.
class IAAController : public engine::Component,
                      public Morvik::IFirebaseTracking,
                      public core::IRewardedAdsHook {
public:
    static constexpr float kAdsBreakWait = 0.5f;           // scaled seconds of shield before an interstitial
    static constexpr float kDefaultAdInterval = 30.0f;     // cool-down without a remote source
    static constexpr float kDefaultTriggerRemoveAds = 3;   // remove-ads trigger without a remote source
    static constexpr int32_t kMaxCountedImpressions = 10;  // impressions that send count events
    static constexpr float kDefaultRevenueThreshold = 0.01f;  // "rerize_Threshold" until one is stored

    // The live policy; none before one is created.
    static IAAController* Instance();
    // A full-screen advert was started and has not closed or failed, and the application has not
    // resumed from a pause since.
    static bool IsAdsShowing();

    // Attribution event for an interstitial or rewarded count in the token tables; nothing while the
    // region gate is closed.
    static void TrackingForceAds(int32_t fullAdsCount);
    static void TrackingRewardAds(int32_t rewardCount);

    // An interstitial under the cool-down and readiness gate; actionDone runs exactly once, after the
    // advert is over or at once when none shows.
    void ShowInterstitialAds(std::function<void()> actionDone, const std::string& position,
                             bool ignore_ads_interval);
    // actionDone runs only when the network grants the reward.
    void ShowRewardAds(std::function<void()> actionDone, const std::string& position) override;
    // Shows nothing and runs actionDone at once.
    void ShowOpenAds(std::function<void()> actionDone, const std::string& position);
    void ShowBanner();
    void HideBanner();
    // Restarts the interstitial cool-down.
    void SetAdsInterval();
    // Initialises the registered ad service.
    void Initialization();
    void ShowAdsBreak();
    void InstantHideAdsBreak();
    // A short platform toast.
    void Message(std::string_view message);

    bool IsViewRewardAds() const override;
    void SetIsViewRewardAds(bool value) override;

    // Straight to the analytics backend, without readiness or region checks.
    using IFirebaseTracking::LogEvent;
    void LogEvent(std::string_view name,
                  const std::vector<platform::AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void OnAdImpressionEventEvent(const Morvik::Advertisement::AdImpressionEvent& event);
    void OnAdRevenuePaidEvent(const Morvik::Advertisement::AdPaidEvent& event);
    void OnAdClosedEvent(const Morvik::Advertisement::AdClosedEvent& event);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // ------------------------------------------------------------------ set by the scene builder
    engine::Ref<engine::DataAsset> removeAdSO;         // implements IRemoveAdsStatus
    engine::Ref<engine::DataAsset> adConfigSO;         // implements IAdConfig
    engine::Ref<engine::DataAsset> remoteSO;           // implements IAdRemote
    engine::Ref<engine::GameObject> loadingAdsShield;  // full-screen cover before an interstitial

private:
    template <class T>
    using Binding = std::shared_ptr<Morvik::EventBinding<T>>;

    engine::Routine IEAdsBreak(std::function<void()> actionDone, std::string position);
    engine::Routine IEAdsInterval();
    engine::Routine IEInitialization();
    void OnRewardedImpression();
    void OnInterstitialImpression();
    float AdInterval() const;
    float TriggerRemoveAds() const;
    static void SetIsAdsShowing(bool value);

    engine::Ref<Morvik::Advertisement::IRemoveAdsStatus> removeAd;  // removeAdSO through its interface
    engine::Ref<IAdConfig> config;                                  // adConfigSO through its interface
    engine::Ref<IAdRemote> remote;                                  // remoteSO through its interface
    bool doneAdsInterval = true;                                    // the interstitial cool-down has passed
    int32_t adInterCount = 0;  // interstitials of this run counted toward the remove-ads offer
    Binding<Morvik::Advertisement::AdImpressionEvent> impressionBinding;  // counts impressions
    Binding<Morvik::Advertisement::AdPaidEvent> paidBinding;              // accumulates revenue
    Binding<Morvik::Advertisement::AdClosedEvent> closedBinding;          // clears IsAdsShowing
};

}  // namespace Kestrun
