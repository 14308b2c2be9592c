/*
 * Converts between decibels and gain, passing both directions through one clamp.
 */
#include "engine/audio/Decibels.h"

#include <cmath>

namespace engine {

float Decibels::ToLinear(float decibels) {
    const float clamped = Clamp(decibels);
    // Without this, -80 dB would give 0.0001 instead of 0; -20 dB gives 0.1.
    if (clamped <= Silence) return 0.0f;
    return std::pow(10.0f, clamped / 20.0f);
}

float Decibels::FromLinear(float linear) {
    // The negated test also catches NaN.
    if (!(linear > 0.0f)) return Silence;
    return Clamp(20.0f * std::log10(linear));
}

float Decibels::Clamp(float decibels) {
    if (!std::isfinite(decibels)) return decibels > 0.0f ? Max : Silence;
    return decibels < Silence ? Silence : (decibels > Max ? Max : decibels);
}

}  // namespace engine
