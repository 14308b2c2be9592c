#pragma once

#include "engine/core/Event.h"

namespace Travion {

// The bottom banner's height and visibility, which every screen canvas keeps clear of.
class FlowBannerController {
public:
    // The effective height in pixels: the banner's while it shows, else 0.
    static int CurrentBannerHeight();
    static void SetCurrentBannerHeight(int height);
    static void UpdateBannerStatus(bool isShow);
    static void UpdateBannerHeight(int height);
    // The subscribers, announced once after a frame in which the effective height changed.
    static engine::Event<float>& OnBannerUpdateEvent();

    static float Dp2Px(float dp);
    static float Px2Dp(float px);

private:
    static void UpdateBanner();
};

}  // namespace Travion
