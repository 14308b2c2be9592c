#pragma once

#include "engine/math/Vector.h"

namespace race {

// A brain's top-speed numbers: ranges (min, max) drawn per call, both ends included.
struct AISpeedRanges {
    float m_SpeedMultiplier = 1.0f;                          // scales the drawn speeds
    engine::Vector2 m_ResetStateInitMaxSpeed{0.75f, 0.9f};   // share of the base speed after a reset
    engine::Vector2 m_MaxSpeedTarget{0.9f, 1.4f};            // share of the base speed a wave aims at
    engine::Vector2 m_MaxSpeedChangeDuration{3.0f, 10.0f};   // seconds of a speed wave
    engine::Vector2 m_MaxSpeedChangeDelay{2.0f, 6.0f};       // seconds before a wave starts
};

}  // namespace race
