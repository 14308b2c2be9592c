/*
 * Stands between the game and the current ad provider: queries answer false without one, while
 * show and banner requests log a warning. Show requests also leave their placement in AdStatic,
 * since the provider's methods take none.
 */
#include "ads/Core/Ads/AdServiceBase.h"

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/RemoveAdsStatus.h"
#include "engine/log/Debug.h"

namespace Morvik::Advertisement {

void AdServiceBase::OnObjectCreated() {
    IGlobalService<IAdService>::Register(this);
}

IAdProvider* AdServiceBase::ProviderOrWarn() const {
    IAdProvider* provider = Provider();
    if (!provider) engine::Debug::LogWarning("Ad provider is not initialized.");
    return provider;
}

bool AdServiceBase::IsInterstitialReady() const {
    const IAdProvider* provider = Provider();
    return provider && provider->IsInterstitialReady();
}

bool AdServiceBase::ShowInterstitial(std::string_view placement, std::function<void()> onClose) {
    // Tested before the placement is stored, so a request refused here leaves the last recorded
    // placement and format unchanged.
    if (RemoveAdsStatus::IsRemoveAds()) {
        if (onClose) onClose();
        return false;
    }
    AdStatic::SetCurrentAdPosition(placement, EAdFormat::Interstitial);
    IAdProvider* provider = ProviderOrWarn();
    if (!provider) {
        if (onClose) onClose();
        return false;
    }
    // The callback now belongs to the provider. Calling it here as well would break the rule that
    // it runs exactly once.
    return provider->ShowInterstitial(std::move(onClose));
}

bool AdServiceBase::IsRewardedVideoReady() const {
    const IAdProvider* provider = Provider();
    return provider && provider->IsRewardedVideoReady();
}

void AdServiceBase::ShowRewardedVideo(std::string_view placement, std::function<void()> onReceive) {
    AdStatic::SetCurrentAdPosition(placement, EAdFormat::RewardedVideo);
    // Without a provider, onReceive is dropped and not run, because running it would grant a
    // reward for an advert nobody saw.
    if (IAdProvider* provider = ProviderOrWarn()) provider->ShowRewardedVideo(std::move(onReceive));
}

bool AdServiceBase::IsBannerShowing() const {
    const IAdProvider* provider = Provider();
    return provider && provider->IsBannerShowing();
}

void AdServiceBase::ShowBanner() {
    if (IAdProvider* provider = ProviderOrWarn()) provider->ShowBanner();
}

void AdServiceBase::HideBanner() {
    if (IAdProvider* provider = ProviderOrWarn()) provider->HideBanner();
}

void AdServiceBase::DestroyBanner() {
    if (IAdProvider* provider = ProviderOrWarn()) provider->DestroyBanner();
}

}  // namespace Morvik::Advertisement
