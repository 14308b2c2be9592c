/*
 * Reads the remove-ads flag, calling Global only after Exist has confirmed a registered status.
 */
#include "ads/Core/Ads/RemoveAdsStatus.h"

#include "ads/Core/Ads/IRemoveAdsStatus.h"

namespace Morvik::Advertisement {

bool RemoveAdsStatus::IsRemoveAds() {
    return IRemoveAdsStatus::Exist() && IRemoveAdsStatus::Global()->IsRemoveAds();
}

}  // namespace Morvik::Advertisement
