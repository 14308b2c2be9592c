#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/adnetwork_b/SimulatedAdmobClient.h"
#include "platform/fake/FakeService.h"

namespace platform {

// How the fake answers one load of an ad-unit id (preloads and banner loads alike).
struct AdmobLoadScript {
    bool fill = true;
    double delay = 0;               // real seconds; 0 answers in the next frame
    int64_t valueMicros = 1000;     // what the advert's impression pays, USD micros
    std::string adSourceName = "AdMob Network";  // empty: no loaded adapter information
    AdmobError error{3, "No fill."};             // the answer when there is no fill
};

// How the fake answers one show of an ad-unit id.
struct AdmobShowScript {
    bool display = true;
    double delay = 0;       // real seconds until opened or failed
    double closeDelay = 0;  // real seconds from opened to closed
    bool click = false;     // the user clicks it while it is up
    bool reward = true;     // a rewarded advert grants its reward
    AdmobError error{1, "Failed to show."};  // the answer when it does not display
};

// Scriptable network B client for tests: every call is recorded (queries too), answers come in the next
// frame. Consent starts unknown; an update makes it Required (or keeps what SetConsentStatus gave) and
// the form obtains it, unless scripted otherwise. Loads and shows take their id's scripts in order,
// then the defaults; a buffer retries a load without fill in the next frame.
class FakeAdmobClient final : public SimulatedAdmobClient, public FakeService {
public:
    // The consent state an earlier run left behind.
    void SetConsentStatus(AdmobConsentStatus status) { m_ConsentStatus = status; }
    void ScriptConsentUpdate(ConsentUpdate update) { m_ConsentUpdates.push_back(std::move(update)); }
    void ScriptConsentForm(ConsentForm form) { m_ConsentForms.push_back(std::move(form)); }
    void SetAdapterStates(AdmobInitializationStatus states) { m_Adapters = std::move(states); }
    void ScriptLoad(std::string_view adUnitId, AdmobLoadScript script);
    void ScriptShow(std::string_view adUnitId, AdmobShowScript script);
    void SetDefaultLoad(AdmobLoadScript script) { m_DefaultLoad = std::move(script); }
    void SetDefaultShow(AdmobShowScript script) { m_DefaultShow = std::move(script); }

    // The banner views made so far, oldest first.
    const std::vector<std::shared_ptr<AdmobBannerView>>& BannerViews() const { return m_BannerViews; }

    void RequestConsentInfoUpdate(const AdmobConsentRequestParameters& parameters,
                                  ConsentCallback onUpdated) override;
    bool CanRequestAds() const override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
    AdmobConsentStatus ConsentStatus() const override;
    void SetRequestConfiguration(const AdmobRequestConfiguration& configuration) override;
    void SetiOSAppPauseOnBackground(bool pause) override;
    void RaiseAdEventsOnMainThread(bool onMainThread) override;
    void Initialize(std::function<void(const AdmobInitializationStatus&)> onInitialized) override;
    void ExecuteInUpdate(std::function<void()> action) override;
    void Preload(const std::vector<AdmobPreloadConfiguration>& configurations, PreloadCallback onAdAvailable,
                 PreloadCallback onAdsExhausted) override;
    bool IsInterstitialAdAvailable(std::string_view adUnitId) const override;
    std::shared_ptr<AdmobAd> PollInterstitialAd(std::string_view adUnitId) override;
    bool IsRewardedAdAvailable(std::string_view adUnitId) const override;
    std::shared_ptr<AdmobAd> PollRewardedAd(std::string_view adUnitId) override;
    std::shared_ptr<AdmobBannerView> CreateBannerView(std::string_view adUnitId, AdmobAdSize size,
                                                      AdmobAdPosition position,
                                                      AdmobBannerRefreshConfiguration configuration) override;

protected:
    double InitializeDelay() override { return 0; }
    AdmobInitializationStatus AdapterStates() override { return m_Adapters; }
    ConsentUpdate NextConsentUpdate() override;
    ConsentForm NextConsentForm() override;
    AdmobLoadOutcome NextLoad(AdmobAdFormat format, std::string_view adUnitId) override;
    ShowOutcome NextShow(AdmobAdFormat format, std::string_view adUnitId) override;
    double RetryDelay() override { return 0; }

private:
    std::deque<ConsentUpdate> m_ConsentUpdates;                              // scripted updates
    std::deque<ConsentForm> m_ConsentForms;                                  // scripted forms
    AdmobInitializationStatus m_Adapters{{"GADMobileAds", AdmobAdapterState::Ready, "ready"}};
    std::map<std::string, std::deque<AdmobLoadScript>, std::less<>> m_Loads;  // scripted loads by id
    std::map<std::string, std::deque<AdmobShowScript>, std::less<>> m_Shows;  // scripted shows by id
    AdmobLoadScript m_DefaultLoad;                                           // loads without a script
    AdmobShowScript m_DefaultShow;                                           // shows without a script
    std::vector<std::shared_ptr<AdmobBannerView>> m_BannerViews;              // every view made
};

}  // namespace platform
