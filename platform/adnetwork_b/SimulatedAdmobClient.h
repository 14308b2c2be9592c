#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/LifeToken.h"
#include "platform/adnetwork_b/IAdmobClient.h"
#include "platform/ads/NetworkCallbackQueue.h"

namespace platform {

// The behaviour both network B stand-ins share: the consent steps, one start-up, preload buffers that
// refill themselves after every poll and retry after no fill, adverts shown once (opened and paid,
// then closed; or failed), and banner views of the add-on. Subclasses decide each outcome.
class SimulatedAdmobClient : public IAdmobClient {
public:
    SimulatedAdmobClient();
    ~SimulatedAdmobClient() override;

    void RequestConsentInfoUpdate(const AdmobConsentRequestParameters& parameters,
                                  ConsentCallback onUpdated) override;
    bool CanRequestAds() const override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
    AdmobConsentStatus ConsentStatus() const override { return m_ConsentStatus; }

    void SetRequestConfiguration(const AdmobRequestConfiguration&) override {}
    void SetiOSAppPauseOnBackground(bool) override {}
    void RaiseAdEventsOnMainThread(bool) override {}
    void Initialize(std::function<void(const AdmobInitializationStatus&)> onInitialized) override;
    void ExecuteInUpdate(std::function<void()> action) override;

    void Preload(const std::vector<AdmobPreloadConfiguration>& configurations, PreloadCallback onAdAvailable,
                 PreloadCallback onAdsExhausted) override;
    bool IsInterstitialAdAvailable(std::string_view adUnitId) const override {
        return Buffered(AdmobAdFormat::Interstitial, adUnitId) > 0;
    }
    std::shared_ptr<AdmobAd> PollInterstitialAd(std::string_view adUnitId) override {
        return Poll(AdmobAdFormat::Interstitial, adUnitId);
    }
    bool IsRewardedAdAvailable(std::string_view adUnitId) const override {
        return Buffered(AdmobAdFormat::Rewarded, adUnitId) > 0;
    }
    std::shared_ptr<AdmobAd> PollRewardedAd(std::string_view adUnitId) override {
        return Poll(AdmobAdFormat::Rewarded, adUnitId);
    }

    std::shared_ptr<AdmobBannerView> CreateBannerView(std::string_view adUnitId, AdmobAdSize size,
                                                      AdmobAdPosition position,
                                                      AdmobBannerRefreshConfiguration configuration) override;

    bool IsInitialized() const { return m_Initialized; }
    // Ready adverts in the buffer of a format and id.
    size_t Buffered(AdmobAdFormat format, std::string_view adUnitId) const;
    // Answers and events not yet delivered (banner views keep their own).
    size_t PendingCallbacks() const { return m_Queue.PendingCount(); }

protected:
    struct ConsentUpdate {
        std::optional<AdmobError> error{};          // the update failed
        std::optional<AdmobConsentStatus> status{}; // none: unchanged, Required while still Unknown
        double delay = 0;                           // real seconds
    };
    struct ConsentForm {
        std::optional<AdmobError> error{};                        // the form failed
        AdmobConsentStatus status = AdmobConsentStatus::Obtained;  // after the user's answer
        double delay = 0;                                         // real seconds the form is up
    };
    struct ShowOutcome {
        bool display = true;
        double delay = 0;       // real seconds until opened (or failed)
        double closeDelay = 0;  // real seconds from opened to closed
        bool click = false;     // the user clicks the advert while it is up
        bool reward = true;     // a rewarded advert grants its reward before it closes
        AdmobReward granted{10, "coins"};
        AdmobError error;  // the answer when it does not display
    };

    virtual double InitializeDelay() = 0;
    virtual AdmobInitializationStatus AdapterStates() = 0;
    virtual ConsentUpdate NextConsentUpdate() = 0;
    virtual ConsentForm NextConsentForm() = 0;
    virtual AdmobLoadOutcome NextLoad(AdmobAdFormat format, std::string_view adUnitId) = 0;
    virtual ShowOutcome NextShow(AdmobAdFormat format, std::string_view adUnitId) = 0;
    // Real seconds a buffer waits after a load without fill.
    virtual double RetryDelay() = 0;

    NetworkCallbackQueue& Queue() { return m_Queue; }
    AdmobConsentStatus m_ConsentStatus = AdmobConsentStatus::Unknown;  // as the consent client knows it

private:
    using Key = std::pair<AdmobAdFormat, std::string>;
    struct Buffer {
        AdmobPreloadConfiguration configuration;
        std::vector<std::shared_ptr<AdmobAd>> ready;  // oldest first
        int loading = 0;                              // loads outstanding
        std::shared_ptr<PreloadCallback> onAvailable;
        std::shared_ptr<PreloadCallback> onExhausted;
    };

    std::shared_ptr<AdmobAd> Poll(AdmobAdFormat format, std::string_view adUnitId);
    void Fill(const Key& key);
    void FinishLoad(const Key& key, const AdmobLoadOutcome& outcome);
    void Present(AdmobAd& ad, bool firstShow, const AdmobAdValue& value, AdmobAd::RewardCallback onReward);

    NetworkCallbackQueue m_Queue;                                      // answers and events on their way
    std::map<Key, Buffer> m_Buffers;                               // preload buffers by format and id
    bool m_InitializeRequested = false;                            // Initialize has been called
    bool m_Initialized = false;                                    // its callback has run
    int m_ResponseCount = 0;                                       // numbers the response ids
    engine::LifeToken<SimulatedAdmobClient> m_Life{this};          // seen by adverts and banner views
};

}  // namespace platform
