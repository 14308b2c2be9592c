/*
 * Answers the simulated base class from the settings, with a seeded generator behind each load's
 * delay, fill and price. The same seed, settings and order of loads repeat the same results.
 * Nothing waits here: delays are handed back in the outcomes and the base's queue applies them.
 */
#include "platform/adnetwork_b/LocalAdmobClient.h"

#include <cmath>

#include "engine/log/Debug.h"

namespace platform {

// The seed is read from m_Settings because the parameter has already been moved from; this relies
// on m_Settings being declared before m_Random.
LocalAdmobClient::LocalAdmobClient(LocalAdmobSettings settings)
    : m_Settings(std::move(settings)), m_Random(m_Settings.seed) {}

void LocalAdmobClient::SetRequestConfiguration(const AdmobRequestConfiguration& configuration) {
    engine::Debug::Log("Ad network B: " + std::to_string(configuration.testDeviceIds.size()) + " test devices");
}

AdmobInitializationStatus LocalAdmobClient::AdapterStates() {
    AdmobInitializationStatus states;
    for (const std::string& name : m_Settings.adapters)
        states.push_back({name, AdmobAdapterState::Ready, "simulated"});
    return states;
}

SimulatedAdmobClient::ConsentUpdate LocalAdmobClient::NextConsentUpdate() {
    ConsentUpdate update;
    update.delay = m_Settings.consentDelay;
    // Without a status the base decides: Unknown turns into Required, while consent already
    // obtained is kept.
    if (!m_Settings.consentRequired) update.status = AdmobConsentStatus::NotRequired;
    return update;
}

SimulatedAdmobClient::ConsentForm LocalAdmobClient::NextConsentForm() {
    ConsentForm form;
    form.delay = m_Settings.formDelay;
    return form;
}

// An empty or reversed range gives `min` and uses no draw. From 0.5 to 2.0, a draw of 0.5 gives
// 1.25.
double LocalAdmobClient::Between(double min, double max) {
    if (max <= min) return min;
    return min + (max - min) * static_cast<double>(m_Random.Range(0.0f, 1.0f));
}

// Draws come in the order delay, fill, price; reordering them changes what a given seed produces.
// An eCPM of 2.5 pays 2500 micros.
AdmobLoadOutcome LocalAdmobClient::NextLoad(AdmobAdFormat, std::string_view adUnitId) {
    const LocalAdmobUnitSettings& unit = m_Settings.For(adUnitId);
    AdmobLoadOutcome outcome;
    outcome.delay = Between(unit.minDelay, unit.maxDelay);
    // The draw includes both ends, so certain fill and certain no-fill are decided without it.
    outcome.fill = unit.fill >= 1.0f || (unit.fill > 0.0f && m_Random.Range(0.0f, 1.0f) < unit.fill);
    outcome.responseInfo.loadedAdapterResponseInfo = AdmobAdapterResponseInfo{unit.adSourceName, "local"};
    // eCPM is USD per thousand impressions: one impression pays eCPM / 1000 USD = eCPM * 1000 micros.
    outcome.value.value = std::llround(Between(unit.minEcpm, unit.maxEcpm) * 1000.0);
    outcome.error = {3, "No fill."};
    return outcome;
}

SimulatedAdmobClient::ShowOutcome LocalAdmobClient::NextShow(AdmobAdFormat, std::string_view) {
    ShowOutcome outcome;
    outcome.delay = m_Settings.showDelay;
    outcome.closeDelay = m_Settings.closeDelay;
    return outcome;
}

}  // namespace platform
