#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A colour (alpha ignored) at a time in [0, 1].
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

// An alpha at a time in [0, 1].
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// Blend: interpolate between neighbouring keys. Fixed: each key's value holds from the previous key up to it.
enum class GradientMode { Blend = 0, Fixed = 1 };

// Colour over [0, 1] from separate colour and alpha keys. The default is opaque white.
class Gradient {
public:
    Gradient();

    // Key times are clamped into [0, 1]; keys without a number as time are dropped.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_ColorKeys; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_AlphaKeys; }
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);

    GradientMode mode() const { return m_Mode; }
    void SetMode(GradientMode mode) { m_Mode = mode; }

    // Colour and alpha at time; white and opaque where there are no keys of that kind.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> m_ColorKeys;  // sorted by time
    std::vector<GradientAlphaKey> m_AlphaKeys;  // sorted by time
    GradientMode m_Mode = GradientMode::Blend;  // how values between keys are read
};

}  // namespace engine
