/*
 * Draws the mask keys for SafeBool, SafeFloat and SafeInt; zero can come up.
 */
#include "state/SafeValue/MaskKey.h"

#include "engine/math/Random.h"

namespace state {

int32_t DrawMaskKey() {
    return engine::Random::Range(-10000, 10000);
}

}  // namespace state
