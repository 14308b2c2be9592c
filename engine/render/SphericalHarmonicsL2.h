#pragma once

#include <array>

#include "engine/math/Color.h"

namespace engine {

// Second-order spherical harmonics lighting: nine coefficients for each of red, green and blue.
struct SphericalHarmonicsL2 {
    std::array<float, 27> coefficients{};  // [channel * 9 + coefficient]

    float& operator()(int channel, int coefficient) { return coefficients[channel * 9 + coefficient]; }
    float operator()(int channel, int coefficient) const { return coefficients[channel * 9 + coefficient]; }
    // Adds light of one colour coming evenly from every direction.
    void AddAmbientLight(Color color) {
        coefficients[0] += color.r;
        coefficients[9] += color.g;
        coefficients[18] += color.b;
    }
    bool operator==(const SphericalHarmonicsL2&) const = default;
};

}  // namespace engine
