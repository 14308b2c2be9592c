#pragma once

#include <functional>
#include <string>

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
class RewardedAdsHook {
public:
    static void Install(IRewardedAdsHook* policy) { s_Policy = policy; }
    static void Uninstall(const IRewardedAdsHook* policy) {
        if (s_Policy == policy) s_Policy = nullptr;
    }
    static IRewardedAdsHook* Get() { return s_Policy; }

private:
    static inline IRewardedAdsHook* s_Policy = nullptr;  // the ad policy, none before it exists
};

}  // namespace core
