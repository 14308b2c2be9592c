#pragma once

#include "engine/math/RandomGenerator.h"
#include "platform/adnetwork_b/LocalAdmobSettings.h"
#include "platform/adnetwork_b/SimulatedAdmobClient.h"

namespace platform {

// Network B on this machine: consent asked once per run (the user agrees), fill, load delay and price
// drawn from the settings for each id; a shown full-screen advert opens, pays and closes after the
// settings' close delay (headless) and a rewarded one grants its reward.
class LocalAdmobClient final : public SimulatedAdmobClient {
public:
    explicit LocalAdmobClient(LocalAdmobSettings settings);

    void SetRequestConfiguration(const AdmobRequestConfiguration& configuration) override;

    const LocalAdmobSettings& Settings() const { return m_Settings; }

protected:
    double InitializeDelay() override { return m_Settings.initializeDelay; }
    AdmobInitializationStatus AdapterStates() override;
    ConsentUpdate NextConsentUpdate() override;
    ConsentForm NextConsentForm() override;
    AdmobLoadOutcome NextLoad(AdmobAdFormat format, std::string_view adUnitId) override;
    ShowOutcome NextShow(AdmobAdFormat format, std::string_view adUnitId) override;
    double RetryDelay() override { return m_Settings.retryDelay; }

private:
    double Between(double min, double max);

    LocalAdmobSettings m_Settings;     // consent, fill, delays and prices
    engine::RandomGenerator m_Random;  // draws of the simulation
};

}  // namespace platform
