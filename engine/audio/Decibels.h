#pragma once

namespace engine {

// The one place where mixer decibels and linear gains meet. -80 dB is silence.
struct Decibels {
    static constexpr float Silence = -80.0f;  // the quietest level; reads as gain 0
    static constexpr float Max = 20.0f;       // the loudest level a mixer accepts

    // Gain 10^(dB/20); at or below -80 dB the gain is 0.
    static float ToLinear(float decibels);
    // 20·log10(gain), never below -80 dB (gain 0 and below give -80).
    static float FromLinear(float linear);
    // Clamped into [-80, 20]; not finite reads as silence.
    static float Clamp(float decibels);
};

}  // namespace engine
