/*
 * Creates the provider on the first Init and starts it; later calls return at once.
 */
#include "ads/Max/AdProvider/Bidfloor/AdService_MaxBidfloor.h"

namespace Morvik::Advertisement::Max::Bidfloor {

void AdService_MaxBidfloor::Init() {
    if (provider) return;
    provider = std::make_unique<AdMaxBidfloor>();
    provider->Init();
}

}  // namespace Morvik::Advertisement::Max::Bidfloor
