/*
 * Builds the shared generator on first use, seeded from std::random_device.
 */
#include "engine/math/Random.h"

#include <random>

namespace engine {

RandomGenerator& Random::Default() {
    static RandomGenerator generator(static_cast<int32_t>(std::random_device{}()));
    return generator;
}

}  // namespace engine
