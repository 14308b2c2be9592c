#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/Max/AdProvider/Base/IInterstitialProvider.h"
#include "ads/Max/AdProvider/Bidfloor/BidfloorWaterfall.h"

namespace Morvik::Advertisement::Max::Bidfloor {

// The interstitial waterfall: main, bid-floor and backup interstitial units.
class InterstitialBidfloor final : public BidfloorWaterfall, public IInterstitialProvider {
public:
    explicit InterstitialBidfloor(const AdUnitConfig_MaxBidfloor& config);

    EAdFormat Format() const override { return EAdFormat::Interstitial; }
    // Shows the best-paying ready unit; with none, runs `onClose` and answers false.
    bool Show(std::function<void()> onClose) override;
    bool IsReady() const override { return IsAnyReady(); }
    std::vector<AdUnit*> AllIds() const override { return AllUnits(); }

private:
    std::unique_ptr<AdUnit> NewUnit() const override;
    bool CanLoad() const override;
    void DisableAutoRetries(const std::string& adId) const override;
    void ContinueBf() override { CheckLoadBf(); }
    void RetryBf(float delay) override;
    void InvokeOnClose();

    std::function<void()> onClose;  // the caller's pending close callback, one-shot
};

}  // namespace Morvik::Advertisement::Max::Bidfloor
