/*
 * Records client calls by name, with their arguments as text, and leaves the advert behaviour to
 * the simulated base class. Tests queue outcomes per ad-unit id beforehand; NextLoad and NextShow
 * hand them out from the front of the queue and use the defaults once it is empty. Extra
 * parameters, test devices and the debugger go no further than the record.
 */
#include "platform/adnetwork_a/FakeMaxClient.h"

#include "platform/text/NumberFormat.h"

namespace platform {
namespace {

std::string Text(std::string_view text) {
    return std::string(text);
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string joined;
    // The comma is added only once something has been joined: a and b give "a,b", and an empty
    // list gives an empty string.
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

}  // namespace

void FakeMaxClient::ScriptLoad(std::string_view adUnitId, MaxLoadScript script) {
    // The first script for an id creates its queue; later ones line up behind it.
    m_Loads[Text(adUnitId)].push_back(std::move(script));
}

void FakeMaxClient::ScriptShow(std::string_view adUnitId, MaxShowScript script) {
    m_Shows[Text(adUnitId)].push_back(std::move(script));
}

void FakeMaxClient::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    Call("SetTestDeviceAdvertisingIdentifiers", {Joined(ids)});
}

void FakeMaxClient::SetExtraParameter(std::string_view key, std::string_view value) {
    Call("SetExtraParameter", {Text(key), Text(value)});
}

void FakeMaxClient::InitializeSdk() {
    // Recording comes before the base class acts, so this call stands in the record ahead of calls
    // made in response to it.
    Call("InitializeSdk");
    SimulatedMaxClient::InitializeSdk();
}

void FakeMaxClient::LoadInterstitial(std::string_view adUnitId) {
    Call("LoadInterstitial", {Text(adUnitId)});
    SimulatedMaxClient::LoadInterstitial(adUnitId);
}

bool FakeMaxClient::IsInterstitialReady(std::string_view adUnitId) const {
    // The answer comes from the base class, and asking uses up no script.
    Call("IsInterstitialReady", {Text(adUnitId)});
    return SimulatedMaxClient::IsInterstitialReady(adUnitId);
}

void FakeMaxClient::ShowInterstitial(std::string_view adUnitId) {
    Call("ShowInterstitial", {Text(adUnitId)});
    SimulatedMaxClient::ShowInterstitial(adUnitId);
}

void FakeMaxClient::SetInterstitialExtraParameter(std::string_view adUnitId, std::string_view key,
                                                  std::string_view value) {
    // Recorded only; the scripted outcomes do not depend on it.
    Call("SetInterstitialExtraParameter", {Text(adUnitId), Text(key), Text(value)});
}

void FakeMaxClient::LoadRewardedAd(std::string_view adUnitId) {
    Call("LoadRewardedAd", {Text(adUnitId)});
    SimulatedMaxClient::LoadRewardedAd(adUnitId);
}

bool FakeMaxClient::IsRewardedAdReady(std::string_view adUnitId) const {
    Call("IsRewardedAdReady", {Text(adUnitId)});
    return SimulatedMaxClient::IsRewardedAdReady(adUnitId);
}

void FakeMaxClient::ShowRewardedAd(std::string_view adUnitId) {
    Call("ShowRewardedAd", {Text(adUnitId)});
    SimulatedMaxClient::ShowRewardedAd(adUnitId);
}

void FakeMaxClient::SetRewardedAdExtraParameter(std::string_view adUnitId, std::string_view key,
                                                std::string_view value) {
    Call("SetRewardedAdExtraParameter", {Text(adUnitId), Text(key), Text(value)});
}

void FakeMaxClient::CreateBanner(std::string_view adUnitId, MaxBannerPosition position) {
    // A position other than BottomCenter is recorded as TopCenter.
    Call("CreateBanner",
         {Text(adUnitId), position == MaxBannerPosition::BottomCenter ? "BottomCenter" : "TopCenter"});
    SimulatedMaxClient::CreateBanner(adUnitId, position);
}

void FakeMaxClient::SetBannerExtraParameter(std::string_view adUnitId, std::string_view key,
                                            std::string_view value) {
    Call("SetBannerExtraParameter", {Text(adUnitId), Text(key), Text(value)});
}

void FakeMaxClient::ShowBanner(std::string_view adUnitId) {
    Call("ShowBanner", {Text(adUnitId)});
    SimulatedMaxClient::ShowBanner(adUnitId);
}

void FakeMaxClient::HideBanner(std::string_view adUnitId) {
    Call("HideBanner", {Text(adUnitId)});
    SimulatedMaxClient::HideBanner(adUnitId);
}

void FakeMaxClient::DestroyBanner(std::string_view adUnitId) {
    Call("DestroyBanner", {Text(adUnitId)});
    SimulatedMaxClient::DestroyBanner(adUnitId);
}

float FakeMaxClient::GetAdaptiveBannerHeight(float widthDp) const {
    // The width is recorded but does not affect the result: widths of 320 and 728 both give 50
    // until a test sets another height.
    Call("GetAdaptiveBannerHeight", {NumberFormat::Shortest(widthDp)});
    return m_BannerHeight;
}

void FakeMaxClient::ShowMediationDebugger() {
    Call("ShowMediationDebugger");
}

// The kind is ignored and scripts are found by id alone, so two kinds of advert sharing an id
// would draw from one queue.
SimulatedMaxClient::LoadOutcome FakeMaxClient::NextLoad(Kind, std::string_view adUnitId) {
    MaxLoadScript script = m_DefaultLoad;
    // A queue stays in the map after its last script is taken, hence the check for empty. With two
    // scripts queued, the third load gets the default. The map's std::less<> lets find take the
    // string_view without building a string.
    if (auto it = m_Loads.find(adUnitId); it != m_Loads.end() && !it->second.empty()) {
        script = std::move(it->second.front());
        it->second.pop_front();
    }
    // The advert details and the error are both copied whatever `fill` says.
    LoadOutcome outcome;
    outcome.fill = script.fill;
    outcome.delay = script.delay;
    outcome.ad.networkName = script.networkName;
    outcome.ad.networkPlacement = script.networkPlacement;
    outcome.ad.revenue = script.revenue;
    outcome.error = script.error;
    return outcome;
}

SimulatedMaxClient::ShowOutcome FakeMaxClient::NextShow(Kind, std::string_view adUnitId) {
    // Starts from a copy of the default, so taking a script never changes what later unscripted
    // shows get.
    MaxShowScript script = m_DefaultShow;
    if (auto it = m_Shows.find(adUnitId); it != m_Shows.end() && !it->second.empty()) {
        script = std::move(it->second.front());
        it->second.pop_front();
    }
    // The values are matched by position, so their order has to follow the members of ShowOutcome.
    return {script.display, script.delay, script.closeDelay, script.reward, script.error};
}

}  // namespace platform
