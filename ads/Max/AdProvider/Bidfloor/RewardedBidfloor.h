#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/Max/AdProvider/Base/IRewardedVideoProvider.h"
#include "ads/Max/AdProvider/Bidfloor/BidfloorWaterfall.h"

namespace Morvik::Advertisement::Max::Bidfloor {

// The rewarded waterfall: main, bid-floor and backup rewarded units. Its bid-floor tier keeps a
// single retry timer, restarted after every bid-floor outcome.
class RewardedBidfloor final : public BidfloorWaterfall, public IRewardedVideoProvider {
public:
    explicit RewardedBidfloor(const AdUnitConfig_MaxBidfloor& config);

    EAdFormat Format() const override { return EAdFormat::RewardedVideo; }
    // Shows the best-paying ready unit with `onReceive` as its reward callback; false with none.
    bool Show(std::function<void()> onReceive) override;
    bool IsReady() const override { return IsAnyReady(); }
    std::vector<AdUnit*> AllIds() const override { return AllUnits(); }

private:
    std::unique_ptr<AdUnit> NewUnit() const override;
    bool CanLoad() const override;
    void DisableAutoRetries(const std::string& adId) const override;
    void ContinueBf() override;
    void RetryBf(float delay) override;
};

}  // namespace Morvik::Advertisement::Max::Bidfloor
