#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "platform/ads/NetworkCallbackQueue.h"
#include "platform/adnetwork_b/AdmobRecords.h"

namespace platform {

// How one load of an advert ends.
struct AdmobLoadOutcome {
    bool fill = true;
    double delay = 0;  // real seconds until the answer
    AdmobResponseInfo responseInfo;
    AdmobAdValue value;  // what its impression pays
    AdmobError error;    // the answer on no fill
};

// The banner add-on's view: a banner that, once loaded, loads its next advert every refresh interval
// (at least 1 s) until destroyed. A loaded advert pays its impression when it is first visible.
// Events arrive on the main thread in later frames.
class AdmobBannerView {
public:
    using LoadSource = std::function<AdmobLoadOutcome()>;

    static constexpr double kMinRefreshSeconds = 1;

    AdmobBannerView(std::string adUnitId, AdmobAdSize size, AdmobAdPosition position,
                    AdmobBannerRefreshConfiguration configuration, LoadSource source);
    AdmobBannerView(const AdmobBannerView&) = delete;
    AdmobBannerView& operator=(const AdmobBannerView&) = delete;

    engine::Event<> OnBannerAdLoaded;
    engine::Event<const AdmobError&> OnBannerAdLoadFailed;
    engine::Event<const AdmobAdValue&> OnAdPaid;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;

    // Starts loading; later adverts follow by themselves.
    void LoadAd(const AdmobAdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    // A user tap on the visible banner: clicked, then its landing page covers the game for `seconds`.
    void Click(double seconds = 1);

    const std::string& AdUnitId() const { return m_AdUnitId; }
    const AdmobAdSize& Size() const { return m_Size; }
    AdmobAdPosition Position() const { return m_Position; }
    const AdmobBannerRefreshConfiguration& Configuration() const { return m_Configuration; }
    const AdmobResponseInfo& GetResponseInfo() const { return m_ResponseInfo; }
    bool IsShowing() const { return m_Showing; }
    bool IsLoaded() const { return m_Loaded; }
    bool IsDestroyed() const { return m_Destroyed; }
    // Loads started so far, refreshes included.
    int LoadCount() const { return m_LoadCount; }

private:
    void StartLoad();
    void Finish(const AdmobLoadOutcome& load);
    void PayImpression();
    double RefreshSeconds() const;

    std::string m_AdUnitId;                           // the banner's unit
    AdmobAdSize m_Size;                               // as asked for
    AdmobAdPosition m_Position;                       // as asked for
    AdmobBannerRefreshConfiguration m_Configuration;  // buffer and refresh interval
    LoadSource m_Source;                              // decides each load
    NetworkCallbackQueue m_Queue;                         // answers on their way; they die with the view
    AdmobResponseInfo m_ResponseInfo;                 // of the advert on display
    AdmobAdValue m_Value;                             // what the advert on display pays
    bool m_Loading = false;                           // a load is outstanding
    bool m_RefreshPending = false;                    // the next refresh is scheduled
    bool m_Loaded = false;                            // an advert is there
    bool m_Paid = false;                              // that advert's impression was paid
    bool m_Showing = false;                           // visible
    bool m_Destroyed = false;                         // gone for good
    int m_LoadCount = 0;                              // loads started
};

}  // namespace platform
