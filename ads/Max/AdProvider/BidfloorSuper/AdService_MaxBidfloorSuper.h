#pragma once

#include <memory>

#include "ads/Core/Ads/AdServiceBase.h"
#include "ads/Core/Ads/IAdProvider.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

// The ad-service component over network A's super bid-floor provider.
class AdService_MaxBidfloorSuper : public AdServiceBase {
public:
    // Creates the provider and starts it; once only.
    void Init() override;
    IAdProvider* Provider() const override { return provider.get(); }

private:
    std::unique_ptr<IAdProvider> provider;  // none before Init
};

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
