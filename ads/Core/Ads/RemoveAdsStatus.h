#pragma once

namespace Morvik::Advertisement {

// The registered remove-ads flag, read where providers gate their adverts.
class RemoveAdsStatus {
public:
    // The registered IRemoveAdsStatus's answer; false while none is registered.
    static bool IsRemoveAds();
};

}  // namespace Morvik::Advertisement
