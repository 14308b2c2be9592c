#pragma once

namespace state {

// The frame-rate cap and the physics step: a fine step in races, a coarse one elsewhere so that physics
// costs almost nothing in menus.
class QualityManager {
public:
    static constexpr int kTargetFrameRate = 45;
    static constexpr float kRaceFixedStep = 0.018f;
    static constexpr float kIdleFixedStep = 0.2f;

    // Vertical sync off, 45 frames per second, the coarse step.
    static void Initialization();
    // The race step.
    static void NormalSpeed();
    // The coarse step.
    static void LowSpeed();
};

}  // namespace state
