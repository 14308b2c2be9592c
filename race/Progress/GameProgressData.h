#pragma once

#include <cstdint>

#include "engine/core/DataAsset.h"
#include "engine/math/Vector.h"

namespace race {

// One AI pressure profile: how many computer cars may be put on nitro while the player leads, the chance
// of each, how long their nitro lasts and the stretch of the race in which it fires.
class GameProgressData : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    int32_t ActiveCar = 1;                                 // attempts; 0 switches the pressure off
    float RatioActiveAIAcceleration = 0.9f;                // chance of each attempt
    engine::Vector2 TimeDelayTurnOffNitro{1.25f, 1.55f};   // nitro seconds, min and max (also the cap)
    engine::Vector2 ProgressAIAcceleration{0.65f, 0.75f};  // race fractions, both ends included
};

}  // namespace race
