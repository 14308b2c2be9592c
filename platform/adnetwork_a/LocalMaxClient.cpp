/*
 * Decides how each simulated load and show ends, while SimulatedMaxClient keeps the advert state
 * and calls in through NextLoad, NextShow and OnBannerShown. The figures come from the settings
 * entry for the id and from one seeded generator shared by all ids. Results therefore depend on
 * the order of calls: one draw more or less shifts those that follow.
 */
#include "platform/adnetwork_a/LocalMaxClient.h"

#include "engine/log/Debug.h"

namespace platform {

// m_Settings is declared before m_Random, so it is already filled when the seed is read from it.
LocalMaxClient::LocalMaxClient(LocalMaxSettings settings)
    : m_Settings(std::move(settings)), m_Random(m_Settings.seed) {}

void LocalMaxClient::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    engine::Debug::Log("Ad network A: " + std::to_string(ids.size()) + " test devices");
}

void LocalMaxClient::ShowMediationDebugger() {
    engine::Debug::Log("Ad network A: mediation debugger, " + std::to_string(m_Settings.units.size()) +
                       " configured units, fill " + std::to_string(m_Settings.defaults.fill) + " elsewhere");
}

double LocalMaxClient::Between(double min, double max) {
    // An empty or reversed range gives min and uses up no draw.
    if (max <= min) return min;
    return min + (max - min) * static_cast<double>(m_Random.Range(0.0f, 1.0f));
}

SimulatedMaxClient::LoadOutcome LocalMaxClient::NextLoad(Kind, std::string_view adUnitId) {
    const LocalAdUnitSettings& unit = m_Settings.For(adUnitId);
    LoadOutcome outcome;
    outcome.delay = Between(unit.minDelay, unit.maxDelay);
    // The draw includes both ends, so certain fill and certain no-fill are decided without it.
    outcome.fill = unit.fill >= 1.0f || (unit.fill > 0.0f && m_Random.Range(0.0f, 1.0f) < unit.fill);
    outcome.ad.networkName = unit.networkName;
    outcome.ad.networkPlacement = unit.networkPlacement;
    // The settings price a thousand impressions, so a draw of 2.0 pays 0.002 USD for this one.
    outcome.ad.revenue = Between(unit.minEcpm, unit.maxEcpm) / 1000.0;
    // Set on a fill too; the base class reads it only when fill is false.
    outcome.error = {204, "No Fill", "no fill"};
    return outcome;
}

SimulatedMaxClient::ShowOutcome LocalMaxClient::NextShow(Kind, std::string_view) {
    ShowOutcome outcome;
    outcome.delay = m_Settings.showDelay;
    outcome.closeDelay = m_Settings.closeDelay;
    return outcome;
}

void LocalMaxClient::OnBannerShown(const MaxAdInfo& ad) {
    // The advert is captured by value, as the banner may be gone when the queue delivers the
    // event.
    Queue().Schedule(0, [this, ad] { Banner.OnAdRevenuePaidEvent.Raise(ad.adUnitIdentifier, ad); });
}

}  // namespace platform
