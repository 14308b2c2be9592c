/*
 * Binds the base unit's cycle to the interstitial format.
 */
#pragma once

#include "ads/Max/AdUnit/AdUnit.h"

namespace Morvik::Advertisement::Max {

// An interstitial unit of network A.
class AdUnitInterstitial : public AdUnit {
public:
    EAdFormat Format() const override { return EAdFormat::Interstitial; }

protected:
    bool IsReadyInternal() const override;
    void InternalLoad() override;
    void InternalShow() override;
    // Even at 0 the show goes through the runner's InvokeDelay instead of a direct call.
    float ShowDelay() const override { return 0; }
};

}  // namespace Morvik::Advertisement::Max
