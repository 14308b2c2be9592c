/*
 * Simulates a banner as a chain of loads on its own callback queue: StartLoad asks the source for
 * an outcome, Finish applies it and schedules the refresh that starts the next load. Payment needs
 * an advert that is both loaded and showing, so Finish and Show each check for it. Destroy leaves
 * queued callbacks in place, and each of them tests m_Destroyed before acting.
 */
#include "platform/adnetwork_b/AdmobBannerView.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace platform {

AdmobBannerView::AdmobBannerView(std::string adUnitId, AdmobAdSize size, AdmobAdPosition position,
                                 AdmobBannerRefreshConfiguration configuration, LoadSource source)
    : m_AdUnitId(std::move(adUnitId)),
      m_Size(size),
      m_Position(position),
      m_Configuration(configuration),
      m_Source(std::move(source)) {}

double AdmobBannerView::RefreshSeconds() const {
    // An interval of 0 gives 1 s, one of 30 stays 30 s.
    return std::max(kMinRefreshSeconds, static_cast<double>(m_Configuration.defaultRefreshInterval));
}

void AdmobBannerView::LoadAd(const AdmobAdRequest&) {
    if (m_Destroyed) {
        engine::Debug::LogWarning("Ad network B: a destroyed banner cannot load");
        return;
    }
    if (!m_Loading) StartLoad();
}

void AdmobBannerView::StartLoad() {
    m_Loading = true;
    ++m_LoadCount;
    // Without a source the load fills at once with empty records.
    const AdmobLoadOutcome load = m_Source ? m_Source() : AdmobLoadOutcome{};
    m_Queue.Schedule(load.delay, [this, load] { Finish(load); });
}

void AdmobBannerView::Finish(const AdmobLoadOutcome& load) {
    m_Loading = false;
    if (m_Destroyed) return;
    // On no fill the previous advert, if there was one, stays loaded.
    if (load.fill) {
        m_Loaded = true;
        m_Paid = false;
        m_ResponseInfo = load.responseInfo;
        m_Value = load.value;
        OnBannerAdLoaded.Raise();
        if (m_Showing) PayImpression();
    } else {
        OnBannerAdLoadFailed.Raise(load.error);
    }
    // The refresh follows a failed load too, so a no fill does not end the chain.
    if (m_Destroyed || m_RefreshPending) return;  // a listener destroyed it, or one refresh waits already
    m_RefreshPending = true;
    m_Queue.Schedule(RefreshSeconds(), [this] {
        m_RefreshPending = false;
        // If LoadAd has started a load meanwhile, this refresh is skipped, and that load's Finish
        // schedules the next one.
        if (!m_Destroyed && !m_Loading) StartLoad();
    });
}

void AdmobBannerView::PayImpression() {
    // Set before delivery, so hiding and showing again in the meantime does not pay again.
    m_Paid = true;
    // Copied because a refresh may replace m_Value before the event goes out.
    const AdmobAdValue value = m_Value;
    m_Queue.Schedule(0, [this, value] {
        if (!m_Destroyed) OnAdPaid.Raise(value);
    });
}

void AdmobBannerView::Show() {
    if (m_Destroyed) return;
    m_Showing = true;
    if (m_Loaded && !m_Paid) PayImpression();
}

void AdmobBannerView::Hide() {
    m_Showing = false;
}

void AdmobBannerView::Destroy() {
    m_Destroyed = true;
    m_Showing = false;
}

void AdmobBannerView::Click(double seconds) {
    if (m_Destroyed || !m_Showing || !m_Loaded) return;
    // Hiding the banner after the tap does not cancel these events; destroying it does. The
    // closing delay counts from the opened event.
    m_Queue.Schedule(0, [this, seconds] {
        if (m_Destroyed) return;
        OnAdClicked.Raise();
        OnAdFullScreenContentOpened.Raise();
        m_Queue.Schedule(seconds, [this] {
            if (!m_Destroyed) OnAdFullScreenContentClosed.Raise();
        });
    });
}

}  // namespace platform
