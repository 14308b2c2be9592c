#pragma once

#include <string>
#include <vector>

#include "services/Core/ScriptableSetting.h"

namespace Morvik::Advertisement {

// Settings asset (resource "AdsTestDevicesProvider"): device ids the networks serve test adverts to.
class AdsTestDevicesProvider : public ScriptableSetting<AdsTestDevicesProvider> {
public:
    // The asset's ids, or none when the asset is missing.
    static std::vector<std::string> TestDevices();

    std::vector<std::string> testDevices;  // advertising ids of test devices
};

}  // namespace Morvik::Advertisement
