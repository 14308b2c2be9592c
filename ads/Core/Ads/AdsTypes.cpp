/*
 * Describes the ads layer's types to the engine's registry by name, module and implemented
 * interface. Two local helpers build the descriptions, one for service interfaces and one for
 * classes that implement a single interface. A new validator or debug category in this layer needs
 * its own line here.
 */
#include "ads/Core/Ads/AdsTypes.h"

#include "ads/Core/Ads/AdServiceDebugger.h"
#include "ads/Core/Ads/AdValidators.h"
#include "ads/Core/Ads/AdsTestDevicesProvider.h"
#include "engine/core/TypeRegistry.h"
#include "services/Core/SdkTypes.h"

namespace Morvik::Advertisement {

void RegisterAdsTypes() {
    using engine::TypeRegistry;
    // Builds the full name by prefixing the namespace: "IAdService" becomes
    // "Morvik.Advertisement.IAdService". The short name must therefore be passed without it.
    auto interface = [](const char* shortName) {
        return engine::TypeInfo{
            std::string("Morvik.Advertisement.") + shortName, shortName, kSdkModule, true, true, {}};
    };
    // Only the type's own name gets the prefix. The implemented interface is passed in full,
    // because IValidator and IDebuggerCategory are named under "Morvik", outside the Advertisement
    // namespace.
    auto concrete = [](const char* shortName, const char* implements) {
        return engine::TypeInfo{std::string("Morvik.Advertisement.") + shortName,
                                shortName,
                                kSdkModule,
                                false,
                                false,
                                {implements}};
    };
    TypeRegistry::RegisterInterface<IAdService>(interface("IAdService"));
    TypeRegistry::RegisterInterface<IRemoveAdsStatus>(interface("IRemoveAdsStatus"));
    TypeRegistry::RegisterInterface<IAdInterstitialLoadPermission>(
        interface("IAdInterstitialLoadPermission"));
    TypeRegistry::RegisterInterface<IAdRewardedLoadPermission>(interface("IAdRewardedLoadPermission"));
    TypeRegistry::RegisterInterface<IAdmobBiddingIdsProvider>(interface("IAdmobBiddingIdsProvider"));
    // Written out by hand because it lists no implemented interface, while the helper above always
    // adds one.
    TypeRegistry::Register<AdsTestDevicesProvider>({"Morvik.Advertisement.AdsTestDevicesProvider",
                                                    "AdsTestDevicesProvider",
                                                    kSdkModule,
                                                    false,
                                                    false,
                                                    {}});
    // The interface appears twice, as a template argument and as a string, and the two must be
    // changed together. It is the common IValidator, not the IValidatorService of one service, so
    // all five validators are listed under one interface.
    TypeRegistry::Register<AdServiceValidator, IValidator>(
        concrete("AdServiceValidator", "Morvik.IValidator"));
    TypeRegistry::Register<RemoveAdsStatusValidator, IValidator>(
        concrete("RemoveAdsStatusValidator", "Morvik.IValidator"));
    TypeRegistry::Register<AdInterstitialLoadPermissionValidator, IValidator>(
        concrete("AdInterstitialLoadPermissionValidator", "Morvik.IValidator"));
    TypeRegistry::Register<AdRewardedLoadPermissionValidator, IValidator>(
        concrete("AdRewardedLoadPermissionValidator", "Morvik.IValidator"));
    TypeRegistry::Register<AdmobBiddingIdsProviderValidator, IValidator>(
        concrete("AdmobBiddingIdsProviderValidator", "Morvik.IValidator"));
    TypeRegistry::Register<AdServiceDebugger, IDebuggerCategory>(
        concrete("AdServiceDebugger", "Morvik.IDebuggerCategory"));
}

}  // namespace Morvik::Advertisement
