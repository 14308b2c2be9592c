#pragma once

#include <memory>

#include "ads/Core/Ads/AdServiceBase.h"
#include "ads/Max/AdProvider/Bidfloor/AdMaxBidfloor.h"

namespace Morvik::Advertisement::Max::Bidfloor {

// The ad-service component over network A's bid-floor waterfall provider.
class AdService_MaxBidfloor : public AdServiceBase {
public:
    // Creates the provider and starts it; once only.
    void Init() override;
    IAdProvider* Provider() const override { return provider.get(); }

private:
    std::unique_ptr<AdMaxBidfloor> provider;  // none before Init
};

}  // namespace Morvik::Advertisement::Max::Bidfloor
