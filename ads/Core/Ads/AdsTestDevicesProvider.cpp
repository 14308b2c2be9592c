/*
 * Copies the test device ids out of the settings asset, giving an empty list when Instance returns
 * null.
 */
#include "ads/Core/Ads/AdsTestDevicesProvider.h"

namespace Morvik::Advertisement {

std::vector<std::string> AdsTestDevicesProvider::TestDevices() {
    if (!IsExist()) return {};
    const AdsTestDevicesProvider* asset = Instance();
    return asset ? asset->testDevices : std::vector<std::string>{};
}

}  // namespace Morvik::Advertisement
