/*
 * Decides whether a format may load by asking its registered permission. Exist is tested first, so
 * Global is called only when there is one to ask.
 */
#include "ads/Core/Ads/AdLoadPermission.h"

#include "ads/Core/Ads/IAdInterstitialLoadPermission.h"
#include "ads/Core/Ads/IAdRewardedLoadPermission.h"

namespace Morvik::Advertisement {

bool AdLoadPermission::CanLoadInterstitial() {
    return !IAdInterstitialLoadPermission::Exist() || IAdInterstitialLoadPermission::Global()->CanLoad();
}

bool AdLoadPermission::CanLoadRewarded() {
    return !IAdRewardedLoadPermission::Exist() || IAdRewardedLoadPermission::Global()->CanLoad();
}

}  // namespace Morvik::Advertisement
