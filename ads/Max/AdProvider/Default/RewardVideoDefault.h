#pragma once

#include <functional>
#include <string_view>

#include "ads/Max/AdProvider/Base/IRewardedVideoProvider.h"
#include "ads/Max/AdProvider/Default/DefaultUnitProvider.h"
#include "ads/Max/AdUnit/AdUnitRewarded.h"

namespace Morvik::Advertisement::Max::Default {

// The default provider's rewarded advert: one unit, reloaded after every show.
class RewardVideoDefault final : public DefaultUnitProvider<AdUnitRewarded, IRewardedVideoProvider> {
public:
    // Starts loading and opens the first opportunity.
    explicit RewardVideoDefault(std::string_view adUnitId);

    EAdFormat Format() const override { return EAdFormat::RewardedVideo; }
    // Not ready: false and no callback. Else `onReceive` runs when the network grants the reward.
    bool Show(std::function<void()> onReceive) override;
    // A callback for the next close, one-shot.
    void SetOnClose(std::function<void()> callback) { onClose = std::move(callback); }

private:
    void OnClosed();

    std::function<void()> onClose;  // optional close callback, one-shot
};

}  // namespace Morvik::Advertisement::Max::Default
