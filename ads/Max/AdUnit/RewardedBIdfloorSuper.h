#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/Max/AdProvider/Base/IRewardedVideoProvider.h"
#include "ads/Max/AdUnit/AdUnitProviderBase.h"
#include "ads/Max/AdUnit/AdUnitRewarded.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

// The rewarded ladder.
class RewardedBIdfloorSuper final : public AdUnitProviderBase<AdUnitRewarded>, public IRewardedVideoProvider {
public:
    EAdFormat Format() const override { return EAdFormat::RewardedVideo; }
    bool CanLoad() const override;
    void DisableAutoRetry(const std::string& adId) override;

    // Shows the best unit with `onReceive` as its reward callback; false (and no callback) with none.
    bool Show(std::function<void()> onReceive) override;
    bool IsReady() const override { return AdUnitProviderBase::IsReady(); }
    std::vector<AdUnit*> AllIds() const override;
};

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
