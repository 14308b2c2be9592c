/*
 * Chooses between two sets of ad-unit ids by runtime platform; the returned reference points into
 * the asset itself.
 */
#include "ads/Max/AdProvider/Default/AdConfig_MaxDefault.h"

#include "engine/core/Application.h"

namespace Morvik::Advertisement::Max::Default {

const Morvik::Advertisement::AdUnitData& AdConfig_MaxDefault::AdUnitData() const {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? ios : android;
}

}  // namespace Morvik::Advertisement::Max::Default
