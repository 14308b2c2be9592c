#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

namespace race {

// How a car engine sounds: four looping layers whose volume and pitch follow curves over
// x = RPM / maxRPMLimit.
class EngineSoundData : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    float masterVolume = 1.0f;        // scales every layer's volume
    float maxRPMLimit = 7000.0f;      // RPM at x = 1
    float dopplerLevel = 1.0f;        // sources' Doppler scale
    float pitchMultiplier = 1.0f;     // scales every layer's pitch
    float optimisationLevel = 0.01f;  // a layer below this volume is stopped
    engine::AudioRolloffMode audioRolloffMode = engine::AudioRolloffMode::Custom;  // distance curve
    float minDistance = 1.0f;                                                      // full volume inside
    float maxDistance = 50.0f;                                                     // roll-off ends beyond
    engine::Ref<engine::AudioClip> idleClip;                                       // idle layer
    engine::AnimationCurve idleVolCurve;
    engine::AnimationCurve idlePitchCurve;
    engine::Ref<engine::AudioClip> lowOnClip;  // low layer
    engine::AnimationCurve lowVolCurve;
    engine::AnimationCurve lowPitchCurve;
    engine::Ref<engine::AudioClip> medOnClip;  // medium layer
    engine::AnimationCurve medVolCurve;
    engine::AnimationCurve medPitchCurve;
    engine::Ref<engine::AudioClip> highOnClip;  // high layer
    engine::AnimationCurve highVolCurve;
    engine::AnimationCurve highPitchCurve;
};

}  // namespace race
