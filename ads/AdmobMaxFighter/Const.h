/*
 * Names the remote key that picks the network and the user property that reports it.
 */
#pragma once

namespace Morvik::Advertisement::AdmobMaxFighter {

struct Const {
    static constexpr const char* AdPlatformProviderRemoteConfigKey = "ad_platform_provider";
    static constexpr const char* AdPlatformProviderPropertyName = "ad_platform";
};

}  // namespace Morvik::Advertisement::AdmobMaxFighter
