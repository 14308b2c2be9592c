/*
 * Picks one of two stored pairs of attribution settings, a token and an environment, by asking the
 * device service for the running platform on each call.
 */
#include "services/Modules/Adjust/AdjustConfig.h"

#include "platform/Services.h"
#include "platform/device/IDeviceInfo.h"

namespace Morvik {

std::string AdjustConfig::AppToken() const {
    switch (platform::Services::Device().Platform()) {
        case platform::DevicePlatform::Android:
            return appTokenAndroid;
        case platform::DevicePlatform::IPhonePlayer:
            return appTokenIos;
        default:
            // A platform without a token of its own gets empty text, not the Android or iOS token.
            return {};
    }
}

platform::AttributionEnvironment AdjustConfig::Envinronment() const {
    switch (platform::Services::Device().Platform()) {
        case platform::DevicePlatform::Android:
            return androidEnvironment;
        case platform::DevicePlatform::IPhonePlayer:
            return iosEnvironment;
        default:
            return platform::AttributionEnvironment::Production;
    }
}

}  // namespace Morvik
