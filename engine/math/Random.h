#pragma once

#include <cstdint>

#include "engine/math/RandomGenerator.h"

namespace engine {

// The process-wide random stream. It starts from an unpredictable seed; InitState makes it repeatable
// (tests and replays seed it first). Main thread only.
class Random {
public:
    static void InitState(int32_t seed) { Default().InitState(seed); }
    static RandomGenerator::State state() { return Default().state(); }
    static void SetState(const RandomGenerator::State& state) { Default().SetState(state); }

    // Uniform in [min, max), max excluded; min when max <= min.
    static int32_t Range(int32_t min, int32_t max) { return Default().Range(min, max); }
    // Uniform between min and max with both ends included.
    static float Range(float min, float max) { return Default().Range(min, max); }
    static float value() { return Default().value(); }
    static Vector2 insideUnitCircle() { return Default().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Default().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Default().onUnitSphere(); }
    static Quaternion rotation() { return Default().rotation(); }

private:
    static RandomGenerator& Default();
};

}  // namespace engine
