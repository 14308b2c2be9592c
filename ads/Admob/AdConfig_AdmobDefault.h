#pragma once

#include "ads/Core/Ads/AdUnitData.h"
#include "services/Core/ScriptableSetting.h"

namespace Morvik::Advertisement::Admob {

// Settings asset (resource "AdConfig_AdmobDefault"): network B's ad-unit ids per platform.
class AdConfig_AdmobDefault : public ScriptableSetting<AdConfig_AdmobDefault> {
public:
    // The iOS ids on an iPhone, else the Android ids.
    const Morvik::Advertisement::AdUnitData& AdUnitData() const;

    Morvik::Advertisement::AdUnitData android;  // ids on Android (and everywhere but iOS)
    Morvik::Advertisement::AdUnitData ios;      // ids on iOS
};

}  // namespace Morvik::Advertisement::Admob
