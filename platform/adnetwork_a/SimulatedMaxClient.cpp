/*
 * Runs the advert life cycle on a callback queue: a call asks the subclass for an outcome, then
 * schedules the state change and the events that follow from it. Full-screen adverts pass through
 * m_Ready, filled by a finished load and emptied by a show. Banners keep their state in m_Banners
 * from creation to destruction. Loads need a finished initialisation; before it they are answered
 * with a failure event.
 */
#include "platform/adnetwork_a/SimulatedMaxClient.h"

#include "engine/core/EnumNames.h"

namespace platform {
namespace {

MaxErrorInfo NotInitialized() {
    return {-1, "SDK not initialized", ""};
}

}  // namespace

std::string_view SimulatedMaxClient::FormatLabel(Kind kind) {
    // The labels stand in the order of Kind's enumerators.
    static constexpr engine::EnumNames<Kind, 3> kLabels({"INTER", "REWARDED", "BANNER"});
    return kLabels.NameOf(kind);
}

void SimulatedMaxClient::InitializeSdk() {
    // Tests the request, not its completion, so a second call during the delay schedules nothing.
    if (m_InitializeRequested) return;
    m_InitializeRequested = true;
    m_Queue.Schedule(InitializeDelay(), [this] {
        // Set before the event, so a listener can start loading from inside its handler.
        m_Initialized = true;
        OnSdkInitializedEvent.Raise();
    });
}

// Serves the two full-screen kinds only; banners raise their events on Banner directly.
MaxFullscreenEvents& SimulatedMaxClient::EventsOf(Kind kind) {
    if (kind == Kind::Rewarded) return Rewarded;
    return Interstitial;
}

bool SimulatedMaxClient::IsReady(Kind kind, std::string_view adUnitId) const {
    // The format is part of the key, so one id used for both formats has two separate entries.
    return m_Ready.find(Key(kind, std::string(adUnitId))) != m_Ready.end();
}

void SimulatedMaxClient::StartLoad(Kind kind, std::string_view adUnitId) {
    // The callbacks run after this call returns, when the caller's view may no longer be valid, so
    // they carry their own string.
    std::string id(adUnitId);
    if (!m_Initialized) {
        m_Queue.Schedule(
            0, [this, kind, id] { EventsOf(kind).OnAdLoadFailedEvent.Raise(id, NotInitialized()); });
        return;
    }
    // The outcome is settled now and only delivered after the delay.
    LoadOutcome outcome = NextLoad(kind, adUnitId);
    outcome.ad.adUnitIdentifier = id;
    outcome.ad.format = FormatLabel(kind);
    m_Queue.Schedule(outcome.delay, [this, kind, id, outcome] {
        if (!outcome.fill) {
            EventsOf(kind).OnAdLoadFailedEvent.Raise(id, outcome.error);
            return;
        }
        // Stored before the event, so a listener can show the advert at once. A second load of the
        // same key replaces the advert waiting there.
        m_Ready[Key(kind, id)] = outcome.ad;
        EventsOf(kind).OnAdLoadedEvent.Raise(id, outcome.ad);
    });
}

void SimulatedMaxClient::StartShow(Kind kind, std::string_view adUnitId) {
    std::string id(adUnitId);
    const auto ready = m_Ready.find(Key(kind, id));
    if (ready == m_Ready.end()) {
        MaxAdInfo none;
        none.adUnitIdentifier = id;
        none.format = FormatLabel(kind);
        m_Queue.Schedule(0, [this, kind, id, none] {
            EventsOf(kind).OnAdDisplayFailedEvent.Raise(id, MaxErrorInfo{-24, "Ad not ready", ""}, none);
        });
        return;
    }
    // Copied because the erase destroys the stored record.
    const MaxAdInfo ad = ready->second;
    // Used up at the call, even if the display then fails: another show before the next finished
    // load gets the "Ad not ready" answer.
    m_Ready.erase(ready);
    const ShowOutcome outcome = NextShow(kind, adUnitId);
    m_Queue.Schedule(outcome.delay, [this, kind, id, ad, outcome] {
        MaxFullscreenEvents& events = EventsOf(kind);
        if (!outcome.display) {
            events.OnAdDisplayFailedEvent.Raise(id, outcome.error, ad);
            return;
        }
        events.OnAdDisplayedEvent.Raise(id, ad);
        events.OnAdRevenuePaidEvent.Raise(id, ad);
        // The close delay starts at display: with a show delay of 0.1 and a close delay of 3.0,
        // the advert hides about 3.1 s after the call.
        m_Queue.Schedule(outcome.closeDelay, [this, kind, id, ad, reward = outcome.reward] {
            // The reward goes out before the hidden event, so a listener to the latter already
            // knows whether it was earned.
            if (kind == Kind::Rewarded && reward)
                Rewarded.OnAdReceivedRewardEvent.Raise(id, MaxReward{"coins", 1}, ad);
            EventsOf(kind).OnAdHiddenEvent.Raise(id, ad);
        });
    });
}

void SimulatedMaxClient::CreateBanner(std::string_view adUnitId, MaxBannerPosition) {
    std::string id(adUnitId);
    // Creating an id again resets it to hidden and not loaded.
    m_Banners[id] = BannerState{};
    if (!m_Initialized) {
        m_Queue.Schedule(0, [this, id] { Banner.OnAdLoadFailedEvent.Raise(id, NotInitialized()); });
        return;
    }
    LoadOutcome outcome = NextLoad(Kind::Banner, adUnitId);
    outcome.ad.adUnitIdentifier = id;
    outcome.ad.format = FormatLabel(Kind::Banner);
    m_Queue.Schedule(outcome.delay, [this, id, outcome] {
        const auto banner = m_Banners.find(id);
        if (banner == m_Banners.end()) return;  // destroyed meanwhile
        if (!outcome.fill) {
            Banner.OnAdLoadFailedEvent.Raise(id, outcome.error);
            return;
        }
        banner->second.loaded = true;
        banner->second.ad = outcome.ad;
        Banner.OnAdLoadedEvent.Raise(id, outcome.ad);
        if (banner->second.showing) OnBannerShown(outcome.ad);
    });
}

void SimulatedMaxClient::ShowBanner(std::string_view adUnitId) {
    const auto banner = m_Banners.find(adUnitId);
    // An unknown id is ignored, and so is a repeated show while the banner is showing, which would
    // otherwise report another impression.
    if (banner == m_Banners.end() || banner->second.showing) return;
    banner->second.showing = true;
    // Without an advert yet, only the flag is kept, and the load callback acts on it later.
    if (banner->second.loaded) OnBannerShown(banner->second.ad);
}

// The loaded advert is kept, so a later show needs no new load.
void SimulatedMaxClient::HideBanner(std::string_view adUnitId) {
    if (const auto banner = m_Banners.find(adUnitId); banner != m_Banners.end())
        banner->second.showing = false;
}

void SimulatedMaxClient::DestroyBanner(std::string_view adUnitId) {
    if (const auto banner = m_Banners.find(adUnitId); banner != m_Banners.end()) m_Banners.erase(banner);
}

// Reports the wish to show: true after ShowBanner even while no advert has loaded.
bool SimulatedMaxClient::IsBannerShowing(std::string_view adUnitId) const {
    const auto banner = m_Banners.find(adUnitId);
    return banner != m_Banners.end() && banner->second.showing;
}

}  // namespace platform
