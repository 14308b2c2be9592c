#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Seeded pseudo-random stream (xoshiro128**). The same seed gives the same draws on every run and machine,
// so a subsystem that owns one replays exactly.
class RandomGenerator {
public:
    // The whole generator state, to save and restore a stream.
    struct State {
        std::array<uint32_t, 4> words{};  // xoshiro128 state words
        constexpr bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(int32_t seed);

    void InitState(int32_t seed);
    State state() const { return m_State; }
    // An all-zero state would only ever draw zero; it reseeds with 0 instead.
    void SetState(const State& state);

    // Next raw 32 bits.
    uint32_t NextUInt();
    // Uniform in [min, max), max excluded; min when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // Uniform between min and max with both ends included (either order).
    float Range(float min, float max);
    // Uniform in [0, 1] with both ends included.
    float value();
    // Uniform point in the disc of radius 1.
    Vector2 insideUnitCircle();
    // Uniform point in the ball of radius 1.
    Vector3 insideUnitSphere();
    // Uniform point on the sphere of radius 1.
    Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    Quaternion rotation();

private:
    // Uniform in [0, 1] with both ends included, at double precision.
    double UnitDouble();

    State m_State;  // current stream position
};

}  // namespace engine
