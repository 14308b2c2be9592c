#pragma once

#include <string>

#include "core/UISelectable/UIButton.h"

namespace core {

// A button whose click asks the ad policy for a rewarded advert and raises adsRewardAction when the
// reward is granted. OnClick_WatchAds is bound to the button's own click event by the scene builder.
class RewardAdsButton : public UIButton {
public:
    void OnClick_WatchAds();

    engine::Event<> adsRewardAction;  // raised when the advert's reward is granted
    std::string adsPosition;          // placement name sent with the request
};

}  // namespace core
