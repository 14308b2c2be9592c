#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/adnetwork_b/AdmobRecords.h"

namespace platform {

// One full-screen advert taken out of the network's preload buffer. Shown once; its events arrive on
// the main thread in later frames. The client that made it decides how a show goes.
class AdmobAd : public std::enable_shared_from_this<AdmobAd> {
public:
    using RewardCallback = std::function<void(const AdmobReward&)>;
    // Runs a show on the client; `firstShow` is false for an advert shown before.
    using Presenter = std::function<void(AdmobAd&, bool firstShow, RewardCallback)>;

    AdmobAd(AdmobAdFormat format, std::string adUnitId, AdmobResponseInfo responseInfo, Presenter presenter);
    AdmobAd(const AdmobAd&) = delete;
    AdmobAd& operator=(const AdmobAd&) = delete;

    engine::Event<const AdmobAdValue&> OnAdPaid;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdmobError&> OnAdFullScreenContentFailed;

    AdmobAdFormat Format() const { return m_Format; }
    const std::string& AdUnitId() const { return m_AdUnitId; }
    const AdmobResponseInfo& GetResponseInfo() const { return m_ResponseInfo; }
    // Not shown yet; a second show fails to display.
    bool CanShowAd() const { return !m_Shown; }

    void Show() { Show(RewardCallback{}); }
    // A rewarded advert calls `onUserEarnedReward` when the user has earned the reward.
    void Show(RewardCallback onUserEarnedReward);

private:
    AdmobAdFormat m_Format;             // interstitial, rewarded or app-open
    std::string m_AdUnitId;             // the unit it was loaded for
    AdmobResponseInfo m_ResponseInfo;   // who served it
    Presenter m_Presenter;              // runs a show on the client
    bool m_Shown = false;               // Show has been called
};

}  // namespace platform
