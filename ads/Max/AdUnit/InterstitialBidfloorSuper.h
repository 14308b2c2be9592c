/*
 * Joins the ladder base, fixed to interstitial units, with the interstitial provider interface, so
 * callers of the interface reach the ladder's units.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/Max/AdProvider/Base/IInterstitialProvider.h"
#include "ads/Max/AdUnit/AdUnitInterstitial.h"
#include "ads/Max/AdUnit/AdUnitProviderBase.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

// The interstitial ladder.
class InterstitialBidfloorSuper final : public AdUnitProviderBase<AdUnitInterstitial>, public IInterstitialProvider {
public:
    EAdFormat Format() const override { return EAdFormat::Interstitial; }
    bool CanLoad() const override;
    void DisableAutoRetry(const std::string& adId) override;

    // Whether the ladder showed a unit; `onClose` runs once either way.
    bool Show(std::function<void()> onClose) override;
    // The qualified name reaches the ladder's own check; a plain IsReady() here would call this
    // override again without end.
    bool IsReady() const override { return AdUnitProviderBase::IsReady(); }
    std::vector<AdUnit*> AllIds() const override;
};

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
