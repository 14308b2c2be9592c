#pragma once

#include "ads/Core/Ads/IAdProvider.h"
#include "ads/Core/Ads/IAdService.h"
#include "engine/core/Component.h"

namespace Morvik::Advertisement {

// The ad-service component: registers itself as the global IAdService when created and forwards every
// request to the provider its subclass creates in Init.
class AdServiceBase : public engine::Component, public IAdService {
public:
    void Awake() override { OnObjectCreated(); }

    void Init() override = 0;
    bool IsInterstitialReady() const override;
    // Ads removed: runs `onClose` and answers false. Without a provider likewise.
    bool ShowInterstitial(std::string_view placement, std::function<void()> onClose) override;
    bool IsRewardedVideoReady() const override;
    // Not stopped by removed ads. Without a provider: a warning, and no reward.
    void ShowRewardedVideo(std::string_view placement, std::function<void()> onReceive) override;
    bool IsBannerShowing() const override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    // The provider in use; none before Init.
    virtual IAdProvider* Provider() const = 0;

protected:
    // Registers this component as the global IAdService (the first registration wins).
    virtual void OnObjectCreated();

private:
    // The provider, or none with the warning "Ad provider is not initialized.".
    IAdProvider* ProviderOrWarn() const;
};

}  // namespace Morvik::Advertisement
