/*
 * Draws pseudo-random integers, floats, points and rotations from four 32-bit state words.
 * InitState fills the words from a seed and SetState restores a saved set; NextUInt steps them,
 * and the other draws build on it, the floating-point ones through UnitDouble. Each draw moves the
 * same state on, so the order and number of calls decide what later calls return.
 */
#include "engine/math/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

RandomGenerator::RandomGenerator(int32_t seed) {
    InitState(seed);
}

void RandomGenerator::InitState(int32_t seed) {
    // Going through uint32_t keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295.
    uint64_t x = static_cast<uint32_t>(seed);
    for (size_t i = 0; i < m_State.words.size(); i += 2) {
        const uint64_t z = SplitMix64(x);
        m_State.words[i] = static_cast<uint32_t>(z);
        m_State.words[i + 1] = static_cast<uint32_t>(z >> 32);
    }
}

void RandomGenerator::SetState(const State& state) {
    if (state == State{}) {
        InitState(0);
        return;
    }
    m_State = state;
}

uint32_t RandomGenerator::NextUInt() {
    auto& s = m_State.words;
    // The result is taken before the words are stepped. The order of the xors below matters, since
    // later ones read words that earlier ones have changed.
    const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: unbiased for every span up to 2^32 - 1.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // The high half of the product is the offset from min: a draw of 3000000000 with span 10 gives
    // 30000000000, whose high half is 6.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span; for span 10 it is 6, so low halves 0 to 5 are drawn again. It is
        // below span, so the outer test often spares the division.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float RandomGenerator::Range(float min, float max) {
    const double t = UnitDouble();
    // In double so that the widest float ranges cannot overflow; the clamp keeps rounding inside the ends.
    const auto v = static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * t);
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float RandomGenerator::value() {
    return static_cast<float>(UnitDouble());
}

Vector2 RandomGenerator::insideUnitCircle() {
    const double angle = UnitDouble() * kTwoPi;
    // Area grows with the square of the radius; without the root, points would crowd the centre. A
    // draw of 0.25 gives radius 0.5.
    const double radius = std::sqrt(UnitDouble());
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

Vector3 RandomGenerator::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius
    // 0.5.
    return direction * static_cast<float>(std::cbrt(UnitDouble()));
}

Vector3 RandomGenerator::onUnitSphere() {
    // Slices of equal height cut equal areas from a sphere, so a uniform z with a uniform angle
    // covers it evenly.
    const double z = UnitDouble() * 2.0 - 1.0;
    const double angle = UnitDouble() * kTwoPi;
    const double ring = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {static_cast<float>(ring * std::cos(angle)), static_cast<float>(ring * std::sin(angle)),
            static_cast<float>(z)};
}

Quaternion RandomGenerator::rotation() {
    // Shoemake's uniform quaternion from three uniform draws.
    const double u1 = UnitDouble();
    const double a = UnitDouble() * kTwoPi;
    const double b = UnitDouble() * kTwoPi;
    const double s = std::sqrt(1.0 - u1);
    const double c = std::sqrt(u1);
    return Quaternion(static_cast<float>(s * std::sin(a)), static_cast<float>(s * std::cos(a)),
                      static_cast<float>(c * std::sin(b)), static_cast<float>(c * std::cos(b)))
        .normalized();
}

double RandomGenerator::UnitDouble() {
    // The divisor is the largest possible draw, which makes exactly 1.0 reachable.
    return NextUInt() / 4294967295.0;
}

}  // namespace engine
