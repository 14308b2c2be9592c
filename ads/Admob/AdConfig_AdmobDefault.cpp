/*
 * Chooses one of the asset's two id sets at each call and returns a reference into the asset.
 */
#include "ads/Admob/AdConfig_AdmobDefault.h"

#include "engine/core/Application.h"

namespace Morvik::Advertisement::Admob {

const Morvik::Advertisement::AdUnitData& AdConfig_AdmobDefault::AdUnitData() const {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? ios : android;
}

}  // namespace Morvik::Advertisement::Admob
