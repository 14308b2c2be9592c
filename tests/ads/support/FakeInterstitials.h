#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/Core/Ads/IAdService.h"

// An ad service with interstitials only, shown while `ready`: each stays on screen until the test closes
// it, or closes at once when `closeAtOnce` is set.
class FakeInterstitials : public Morvik::Advertisement::IAdService {
public:
    void Init() override {}
    bool IsInterstitialReady() const override { return ready; }
    bool ShowInterstitial(std::string_view placement, std::function<void()> onClose) override {
        shown.emplace_back(placement);
        if (!closeAtOnce)
            pending.push_back(std::move(onClose));
        else if (onClose)
            onClose();
        return true;
    }
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewardedVideo(std::string_view, std::function<void()>) override {}
    bool IsBannerShowing() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    // Closes every advert on screen, in the order they were shown.
    void CloseAll() {
        for (auto& close : std::exchange(pending, {}))
            if (close) close();
    }

    bool ready = true;
    bool closeAtOnce = false;
    std::vector<std::string> shown;              // placements, in order
    std::vector<std::function<void()>> pending;  // the adverts still on screen
};
