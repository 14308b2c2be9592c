/*
 * Creates the super bid-floor provider on the first Init and starts it; later calls find it and
 * return.
 */
#include "ads/Max/AdProvider/BidfloorSuper/AdService_MaxBidfloorSuper.h"

#include "ads/Max/AdProvider/BidfloorSuper/AdMaxBidfloorSuper.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

void AdService_MaxBidfloorSuper::Init() {
    if (provider) return;
    provider = std::make_unique<AdMaxBidfloorSuper>();
    provider->Init();
}

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
