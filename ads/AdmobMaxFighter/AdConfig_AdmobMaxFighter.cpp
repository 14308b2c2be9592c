/*
 * Selects ad-unit ids by platform for each of the three sets: network A, network B and the
 * fallback. The platform is tested at each call, and the references returned point into the
 * settings asset.
 */
#include "ads/AdmobMaxFighter/AdConfig_AdmobMaxFighter.h"

#include "engine/core/Application.h"

namespace Morvik::Advertisement::AdmobMaxFighter {
namespace {

bool IsIPhone() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
}

}  // namespace

const AdUnitData& AdConfig_AdmobMaxFighter::MaxAdUnitData() const {
    return IsIPhone() ? maxIos : maxAndroid;
}

const AdUnitData& AdConfig_AdmobMaxFighter::AdmobAdUnitData() const {
    return IsIPhone() ? admobIos : admobAndroid;
}

const AdUnitData& AdConfig_AdmobMaxFighter::FallbackAdUnitData() const {
    return IsIPhone() ? fallbackIos : fallbackAndroid;
}

}  // namespace Morvik::Advertisement::AdmobMaxFighter
