/*
 * Writes client calls down as text and passes those with simulated behaviour on to the base class,
 * which comes back through the Next overrides for its answers. Those answers are taken from script
 * queues, front first, and a default steps in when a queue is empty. The base draws an answer when
 * a request starts, not when it is delivered, so a script has to be queued before the call it is
 * meant to shape.
 */
#include "platform/adnetwork_b/FakeAdmobClient.h"

namespace platform {
namespace {

std::string Text(std::string_view text) {
    return std::string(text);
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

// The comma is added once there is text before it: "a" and "b" give "a,b", and no ids give an
// empty string.
std::string Joined(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

// Uses the network's name of the format: two rewarded adverts of id "x" become "REWARDED:x:2".
std::string Described(const AdmobPreloadConfiguration& configuration) {
    return std::string(AdmobAdFormatName(configuration.format)) + ":" + configuration.adUnitId + ":" +
           std::to_string(configuration.bufferSize);
}

// Takes the front script of the id's queue, or copies the fallback when the id has no queue or has
// used it up. The fallback is not consumed, so it answers any number of requests. The maps compare
// with std::less<>, which lets the lookup work on the string_view without building a string.
template <class Script>
Script Next(std::map<std::string, std::deque<Script>, std::less<>>& scripts, std::string_view id,
            const Script& fallback) {
    if (auto it = scripts.find(id); it != scripts.end() && !it->second.empty()) {
        // Moved out first, because pop_front destroys the element.
        Script script = std::move(it->second.front());
        it->second.pop_front();
        return script;
    }
    return fallback;
}

}  // namespace

// The first script for an id creates its queue. A buffer of two draws two scripts as soon as
// preloading starts, so a no-fill followed by a fill is spent on those two loads, not on one load
// and its later replacement.
void FakeAdmobClient::ScriptLoad(std::string_view adUnitId, AdmobLoadScript script) {
    m_Loads[Text(adUnitId)].push_back(std::move(script));
}

void FakeAdmobClient::ScriptShow(std::string_view adUnitId, AdmobShowScript script) {
    m_Shows[Text(adUnitId)].push_back(std::move(script));
}

void FakeAdmobClient::RequestConsentInfoUpdate(const AdmobConsentRequestParameters& parameters,
                                               ConsentCallback onUpdated) {
    Call("RequestConsentInfoUpdate", {Flag(parameters.tagForUnderAgeOfConsent),
                                      Joined(parameters.debugSettings.testDeviceHashedIds)});
    SimulatedAdmobClient::RequestConsentInfoUpdate(parameters, std::move(onUpdated));
}

// Queries are recorded as well, so asking lengthens the call record. The base reads its stored
// status directly, so one query leaves one entry.
bool FakeAdmobClient::CanRequestAds() const {
    Call("CanRequestAds");
    return SimulatedAdmobClient::CanRequestAds();
}

void FakeAdmobClient::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    Call("LoadAndShowConsentFormIfRequired");
    SimulatedAdmobClient::LoadAndShowConsentFormIfRequired(std::move(onDismissed));
}

AdmobConsentStatus FakeAdmobClient::ConsentStatus() const {
    Call("ConsentStatus");
    return SimulatedAdmobClient::ConsentStatus();
}

// Recorded and nothing else: the test devices do not influence later loads.
void FakeAdmobClient::SetRequestConfiguration(const AdmobRequestConfiguration& configuration) {
    Call("SetRequestConfiguration", {Joined(configuration.testDeviceIds)});
}

void FakeAdmobClient::SetiOSAppPauseOnBackground(bool pause) {
    Call("SetiOSAppPauseOnBackground", {Flag(pause)});
}

// Recorded only; events travel through the base's queue whatever is chosen here.
void FakeAdmobClient::RaiseAdEventsOnMainThread(bool onMainThread) {
    Call("RaiseAdEventsOnMainThread", {Flag(onMainThread)});
}

// A repeated call is recorded too, although the base turns it down and drops its callback.
void FakeAdmobClient::Initialize(std::function<void(const AdmobInitializationStatus&)> onInitialized) {
    Call("Initialize");
    SimulatedAdmobClient::Initialize(std::move(onInitialized));
}

void FakeAdmobClient::ExecuteInUpdate(std::function<void()> action) {
    Call("ExecuteInUpdate");
    SimulatedAdmobClient::ExecuteInUpdate(std::move(action));
}

void FakeAdmobClient::Preload(const std::vector<AdmobPreloadConfiguration>& configurations,
                              PreloadCallback onAdAvailable, PreloadCallback onAdsExhausted) {
    // One argument per configuration, in the order given: preloading two units is recorded as one
    // call with two arguments.
    std::vector<std::string> described;
    for (const AdmobPreloadConfiguration& configuration : configurations)
        described.push_back(Described(configuration));
    Call("Preload", described);
    SimulatedAdmobClient::Preload(configurations, std::move(onAdAvailable), std::move(onAdsExhausted));
}

bool FakeAdmobClient::IsInterstitialAdAvailable(std::string_view adUnitId) const {
    Call("IsInterstitialAdAvailable", {Text(adUnitId)});
    return SimulatedAdmobClient::IsInterstitialAdAvailable(adUnitId);
}

// Recorded before the outcome is known, so an attempt that gets no advert shows up as well.
std::shared_ptr<AdmobAd> FakeAdmobClient::PollInterstitialAd(std::string_view adUnitId) {
    Call("PollInterstitialAd", {Text(adUnitId)});
    return SimulatedAdmobClient::PollInterstitialAd(adUnitId);
}

bool FakeAdmobClient::IsRewardedAdAvailable(std::string_view adUnitId) const {
    Call("IsRewardedAdAvailable", {Text(adUnitId)});
    return SimulatedAdmobClient::IsRewardedAdAvailable(adUnitId);
}

std::shared_ptr<AdmobAd> FakeAdmobClient::PollRewardedAd(std::string_view adUnitId) {
    Call("PollRewardedAd", {Text(adUnitId)});
    return SimulatedAdmobClient::PollRewardedAd(adUnitId);
}

std::shared_ptr<AdmobBannerView> FakeAdmobClient::CreateBannerView(std::string_view adUnitId, AdmobAdSize size,
                                                                   AdmobAdPosition position,
                                                                   AdmobBannerRefreshConfiguration configuration) {
    // The arguments are id, kind of size, width, position, buffer size and refresh interval; the
    // height is left out. A full-width adaptive banner at the bottom with the default refresh
    // settings gives the id, "adaptive", "-1", "Bottom", "1", "5".
    Call("CreateBannerView",
         {Text(adUnitId), size.anchoredAdaptive ? "adaptive" : "fixed", std::to_string(size.width),
          position == AdmobAdPosition::Bottom ? "Bottom" : "Top", std::to_string(configuration.adsBufferSize),
          std::to_string(configuration.defaultRefreshInterval)});
    auto view = SimulatedAdmobClient::CreateBannerView(adUnitId, size, position, configuration);
    // Shares ownership, so a view lives on here after the caller has let go of it.
    m_BannerViews.push_back(view);
    return view;
}

SimulatedAdmobClient::ConsentUpdate FakeAdmobClient::NextConsentUpdate() {
    if (m_ConsentUpdates.empty()) return {};
    ConsentUpdate update = std::move(m_ConsentUpdates.front());
    m_ConsentUpdates.pop_front();
    return update;
}

// The base asks for a form only while consent is Required, so a scripted form stays queued through
// calls made in other states.
SimulatedAdmobClient::ConsentForm FakeAdmobClient::NextConsentForm() {
    if (m_ConsentForms.empty()) return {};
    ConsentForm form = std::move(m_ConsentForms.front());
    m_ConsentForms.pop_front();
    return form;
}

// The format plays no part: preloads and banner loads of the same id take from one queue. The
// currency is not scripted and keeps the record's default.
AdmobLoadOutcome FakeAdmobClient::NextLoad(AdmobAdFormat, std::string_view adUnitId) {
    const AdmobLoadScript script = Next(m_Loads, adUnitId, m_DefaultLoad);
    AdmobLoadOutcome outcome;
    outcome.fill = script.fill;
    outcome.delay = script.delay;
    outcome.value.value = script.valueMicros;
    if (!script.adSourceName.empty())
        outcome.responseInfo.loadedAdapterResponseInfo = AdmobAdapterResponseInfo{script.adSourceName, "fake"};
    // Copied for a fill as well; `fill` alone decides whether the load counts as failed.
    outcome.error = script.error;
    return outcome;
}

// Drawn for an advert's first show. The base fails a repeated show by itself, so that uses up no
// script.
SimulatedAdmobClient::ShowOutcome FakeAdmobClient::NextShow(AdmobAdFormat, std::string_view adUnitId) {
    const AdmobShowScript script = Next(m_Shows, adUnitId, m_DefaultShow);
    ShowOutcome outcome;
    outcome.display = script.display;
    outcome.delay = script.delay;
    outcome.closeDelay = script.closeDelay;
    outcome.click = script.click;
    outcome.reward = script.reward;
    outcome.error = script.error;
    return outcome;
}

}  // namespace platform
