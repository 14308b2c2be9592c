#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/adnetwork_a/SimulatedMaxClient.h"
#include "platform/fake/FakeService.h"

namespace platform {

// How the fake answers one load of an ad-unit id (a banner's load follows its creation).
struct MaxLoadScript {
    bool fill = true;
    double delay = 0;        // real seconds; 0 answers in the next frame
    double revenue = 0.001;  // USD the advert will pay
    std::string networkName = "AppLovin";
    std::string networkPlacement = "fake_placement";
    MaxErrorInfo error{204, "No Fill", "no fill"};  // the answer when there is no fill
};

// How the fake answers one show of an ad-unit id.
struct MaxShowScript {
    bool display = true;
    double delay = 0;                                                // real seconds until displayed or failed
    double closeDelay = 0;                                           // real seconds from display to close
    bool reward = true;                                              // a rewarded advert grants its reward
    MaxErrorInfo error{-23, "Failed to display", "display failed"};  // the answer when it does not display
};

// Scriptable network A client for tests: every call is recorded (queries too); loads and shows take
// the outcomes scripted for their id in order, then the defaults. Initialises in the next frame.
class FakeMaxClient final : public SimulatedMaxClient, public FakeService {
public:
    void ScriptLoad(std::string_view adUnitId, MaxLoadScript script);
    void ScriptShow(std::string_view adUnitId, MaxShowScript script);
    void SetDefaultLoad(MaxLoadScript script) { m_DefaultLoad = std::move(script); }
    void SetDefaultShow(MaxShowScript script) { m_DefaultShow = std::move(script); }
    void SetAdaptiveBannerHeight(float heightDp) { m_BannerHeight = heightDp; }

    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override;
    void SetExtraParameter(std::string_view key, std::string_view value) override;
    void InitializeSdk() override;
    void LoadInterstitial(std::string_view adUnitId) override;
    bool IsInterstitialReady(std::string_view adUnitId) const override;
    void ShowInterstitial(std::string_view adUnitId) override;
    void SetInterstitialExtraParameter(std::string_view adUnitId, std::string_view key,
                                       std::string_view value) override;
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId) override;
    void SetRewardedAdExtraParameter(std::string_view adUnitId, std::string_view key,
                                     std::string_view value) override;
    void CreateBanner(std::string_view adUnitId, MaxBannerPosition position) override;
    void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key,
                                 std::string_view value) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void DestroyBanner(std::string_view adUnitId) override;
    float GetAdaptiveBannerHeight(float widthDp) const override;
    void ShowMediationDebugger() override;

protected:
    double InitializeDelay() override { return 0; }
    LoadOutcome NextLoad(Kind kind, std::string_view adUnitId) override;
    ShowOutcome NextShow(Kind kind, std::string_view adUnitId) override;

private:
    std::map<std::string, std::deque<MaxLoadScript>, std::less<>> m_Loads;  // scripted loads by id
    std::map<std::string, std::deque<MaxShowScript>, std::less<>> m_Shows;  // scripted shows by id
    MaxLoadScript m_DefaultLoad;                                            // loads without a script
    MaxShowScript m_DefaultShow;                                            // shows without a script
    float m_BannerHeight = 50;                                              // adaptive banner height in dp
};

}  // namespace platform
