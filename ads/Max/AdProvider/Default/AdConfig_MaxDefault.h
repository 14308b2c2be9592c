#pragma once

#include "ads/Core/Ads/AdUnitData.h"
#include "services/Core/ScriptableSetting.h"

namespace Morvik::Advertisement::Max::Default {

// Settings asset (resource "AdConfig_MaxDefault"): the default provider's ad-unit ids per platform.
class AdConfig_MaxDefault : public ScriptableSetting<AdConfig_MaxDefault> {
public:
    // The iOS ids on an iPhone, else the Android ids.
    const Morvik::Advertisement::AdUnitData& AdUnitData() const;

    Morvik::Advertisement::AdUnitData android;  // ids on Android (and everywhere but iOS)
    Morvik::Advertisement::AdUnitData ios;      // ids on iOS
};

}  // namespace Morvik::Advertisement::Max::Default
