#pragma once

#include <map>
#include <string>

#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/ads/NetworkCallbackQueue.h"

namespace platform {

// The advert life cycle both stand-ins share: initialise once, load (fill or no fill after a delay),
// ready by id, show (displayed and paid, or display failed) and close after a delay; a created banner
// loads by itself. Subclasses decide each outcome.
class SimulatedMaxClient : public IMaxClient {
public:
    void InitializeSdk() override;
    bool IsInitialized() const override { return m_Initialized; }

    void LoadInterstitial(std::string_view adUnitId) override { StartLoad(Kind::Interstitial, adUnitId); }
    bool IsInterstitialReady(std::string_view adUnitId) const override {
        return IsReady(Kind::Interstitial, adUnitId);
    }
    void ShowInterstitial(std::string_view adUnitId) override { StartShow(Kind::Interstitial, adUnitId); }
    void LoadRewardedAd(std::string_view adUnitId) override { StartLoad(Kind::Rewarded, adUnitId); }
    bool IsRewardedAdReady(std::string_view adUnitId) const override {
        return IsReady(Kind::Rewarded, adUnitId);
    }
    void ShowRewardedAd(std::string_view adUnitId) override { StartShow(Kind::Rewarded, adUnitId); }

    void CreateBanner(std::string_view adUnitId, MaxBannerPosition position) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void DestroyBanner(std::string_view adUnitId) override;
    bool IsBannerShowing(std::string_view adUnitId) const;

    // Callbacks not yet delivered.
    size_t PendingCallbacks() const { return m_Queue.PendingCount(); }

protected:
    enum class Kind { Interstitial, Rewarded, Banner };

    struct LoadOutcome {
        bool fill = true;
        double delay = 0;    // real seconds until the answer
        MaxAdInfo ad;        // the advert on a fill (id and format are filled in)
        MaxErrorInfo error;  // the answer on no fill
    };
    struct ShowOutcome {
        bool display = true;
        double delay = 0;       // real seconds until displayed (or failed)
        double closeDelay = 0;  // real seconds from display to close
        bool reward = true;     // a rewarded advert grants its reward before it closes
        MaxErrorInfo error;     // the answer when it does not display
    };

    virtual double InitializeDelay() = 0;
    virtual LoadOutcome NextLoad(Kind kind, std::string_view adUnitId) = 0;
    virtual ShowOutcome NextShow(Kind kind, std::string_view adUnitId) = 0;
    // A displayed banner paid one impression (called when a loaded banner is shown).
    virtual void OnBannerShown(const MaxAdInfo&) {}

    static std::string_view FormatLabel(Kind kind);
    NetworkCallbackQueue& Queue() { return m_Queue; }

private:
    using Key = std::pair<Kind, std::string>;
    struct BannerState {
        bool loaded = false;
        bool showing = false;
        MaxAdInfo ad;
    };

    void StartLoad(Kind kind, std::string_view adUnitId);
    void StartShow(Kind kind, std::string_view adUnitId);
    bool IsReady(Kind kind, std::string_view adUnitId) const;
    MaxFullscreenEvents& EventsOf(Kind kind);

    NetworkCallbackQueue m_Queue;                                   // callbacks on their way
    std::map<Key, MaxAdInfo> m_Ready;                           // loaded adverts by format and id
    std::map<std::string, BannerState, std::less<>> m_Banners;  // created banners by id
    bool m_InitializeRequested = false;                         // InitializeSdk has been called
    bool m_Initialized = false;                                 // the initialised event has been raised
};

}  // namespace platform
