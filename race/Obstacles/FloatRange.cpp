/*
 * Leaves the draw to the engine's random source.
 */
#include "race/Obstacles/FloatRange.h"

#include "engine/math/Random.h"

namespace race {

float FloatRange::GetRandom() const {
    return engine::Random::Range(min, max);
}

}  // namespace race
