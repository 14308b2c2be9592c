/*
 * Passes the ad policy a reward callback together with the placement name; without a policy the
 * click only logs a warning and no reward is raised.
 */
#include "core/UISelectable/RewardAdsButton.h"

#include "core/Seams/RewardedAdsHook.h"
#include "engine/log/Debug.h"

namespace core {

void RewardAdsButton::OnClick_WatchAds() {
    IRewardedAdsHook* policy = RewardedAdsHook::Get();
    if (!policy) {
        engine::Debug::LogWarning("RewardAdsButton: no ad policy to show a rewarded advert", this);
        return;
    }
    // The reward may come after the button is gone, and then it is dropped.
    engine::Ref<RewardAdsButton> self(this);
    policy->ShowRewardAds(
        [self] {
            if (RewardAdsButton* button = self.Get()) button->adsRewardAction.Raise();
        },
        adsPosition);
}

}  // namespace core
