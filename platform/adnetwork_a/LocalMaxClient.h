#pragma once

#include "engine/math/RandomGenerator.h"
#include "platform/adnetwork_a/LocalMaxSettings.h"
#include "platform/adnetwork_a/SimulatedMaxClient.h"

namespace platform {

// Network A on this machine: fill, load delay and price drawn from the settings for each id; a shown
// full-screen advert is displayed, paid and closed after the settings' close delay (headless); a shown
// banner pays one impression per load.
class LocalMaxClient final : public SimulatedMaxClient {
public:
    explicit LocalMaxClient(LocalMaxSettings settings);

    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override;
    void SetExtraParameter(std::string_view, std::string_view) override {}
    void SetInterstitialExtraParameter(std::string_view, std::string_view, std::string_view) override {}
    void SetRewardedAdExtraParameter(std::string_view, std::string_view, std::string_view) override {}
    void SetBannerExtraParameter(std::string_view, std::string_view, std::string_view) override {}
    // 50 dp on phone widths, 90 dp from a tablet's 728 dp on.
    float GetAdaptiveBannerHeight(float widthDp) const override { return widthDp >= 728 ? 90.0f : 50.0f; }
    void ShowMediationDebugger() override;

    const LocalMaxSettings& Settings() const { return m_Settings; }

protected:
    double InitializeDelay() override { return m_Settings.initializeDelay; }
    LoadOutcome NextLoad(Kind kind, std::string_view adUnitId) override;
    ShowOutcome NextShow(Kind kind, std::string_view adUnitId) override;
    void OnBannerShown(const MaxAdInfo& ad) override;

private:
    double Between(double min, double max);

    LocalMaxSettings m_Settings;       // fill, delays and prices
    engine::RandomGenerator m_Random;  // draws of the simulation
};

}  // namespace platform
