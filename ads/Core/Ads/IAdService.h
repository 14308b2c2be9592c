#pragma once

#include <functional>
#include <string_view>

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik::Advertisement {

// The one ad service the ad policy talks to. `onClose` runs exactly once when an interstitial is over
// (closed, failed, refused); `onReceive` only when the network grants the reward.
class IAdService : public IGlobalService<IAdService> {
public:
    virtual ~IAdService() = default;
    virtual void Init() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Whether a show was started.
    virtual bool ShowInterstitial(std::string_view placement, std::function<void()> onClose) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement, std::function<void()> onReceive) = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Morvik::Advertisement
