#pragma once

namespace Morvik::Advertisement {

// The registered load permissions; loading is allowed while none is registered.
class AdLoadPermission {
public:
    static bool CanLoadInterstitial();
    static bool CanLoadRewarded();
};

}  // namespace Morvik::Advertisement
