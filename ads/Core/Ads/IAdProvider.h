#pragma once

#include <functional>

namespace Morvik::Advertisement {

// The driver of one ad network, with the ad service's contract minus the placements.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    virtual void Init() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool ShowInterstitial(std::function<void()> onClose) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(std::function<void()> onReceive) = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Morvik::Advertisement
