#pragma once

#include "ads/Core/Ads/AdUnitData.h"
#include "services/Core/ScriptableSetting.h"

namespace Morvik::Advertisement::AdmobMaxFighter {

// Settings asset (resource "AdConfig_AdmobMaxFighter"): the ids of network A, of network B and the
// network A fallback ids, per platform.
class AdConfig_AdmobMaxFighter : public ScriptableSetting<AdConfig_AdmobMaxFighter> {
public:
    // Each: the iOS ids on an iPhone, else the Android ids.
    const AdUnitData& MaxAdUnitData() const;
    const AdUnitData& AdmobAdUnitData() const;
    const AdUnitData& FallbackAdUnitData() const;

    AdUnitData maxAndroid;
    AdUnitData admobAndroid;
    AdUnitData fallbackAndroid;
    AdUnitData maxIos;
    AdUnitData admobIos;
    AdUnitData fallbackIos;
};

}  // namespace Morvik::Advertisement::AdmobMaxFighter
