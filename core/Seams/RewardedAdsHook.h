#pragma once

#include <functional>
#include <string>

#include "engine/core/Hook.h"

namespace core {

// What core and services need of the ad policy: a rewarded advert and the "rewarded advert watched" flag.
// The ad policy installs itself when it is created.
class IRewardedAdsHook {
public:
    virtual ~IRewardedAdsHook() = default;
    // Asks for a rewarded advert; actionDone runs only when the reward is granted.
    virtual void ShowRewardAds(std::function<void()> actionDone, const std::string& position) = 0;
    virtual bool IsViewRewardAds() const = 0;
    virtual void SetIsViewRewardAds(bool value) = 0;
};

// The installed ad policy, if any.
using RewardedAdsHook = engine::Hook<IRewardedAdsHook>;

}  // namespace core
