/*
 * Gives each of five ads services a validator that differs from the others only in its service
 * type and severity. The check itself comes from the IValidatorService base, and RegisterAdsTypes
 * enters the classes in the type registry under IValidator.
 */
#pragma once

#include "ads/Core/Ads/IAdInterstitialLoadPermission.h"
#include "ads/Core/Ads/IAdRewardedLoadPermission.h"
#include "ads/Core/Ads/IAdService.h"
#include "ads/Core/Ads/IAdmobBiddingIdsProvider.h"
#include "ads/Core/Ads/IRemoveAdsStatus.h"
#include "services/Core/Interface/IValidatorService.h"

namespace Morvik::Advertisement {

// Self-checks of the ads layer's services, shown by the SDK debug canvas: valid when registered.

class AdServiceValidator : public IValidatorService<IAdService> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
};

// A warning is enough because RemoveAdsStatus answers false when no status is registered.
class RemoveAdsStatusValidator : public IValidatorService<IRemoveAdsStatus> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Warning; }
};

// A missing permission is only a warning, as AdLoadPermission then lets interstitials load; the
// rewarded one below follows the same rule.
class AdInterstitialLoadPermissionValidator : public IValidatorService<IAdInterstitialLoadPermission> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Warning; }
};

class AdRewardedLoadPermissionValidator : public IValidatorService<IAdRewardedLoadPermission> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Warning; }
};

class AdmobBiddingIdsProviderValidator : public IValidatorService<IAdmobBiddingIdsProvider> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
};

}  // namespace Morvik::Advertisement
