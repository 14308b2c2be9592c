/*
 * Holds shared constants fixed at compile time, next to accessors for shader property ids, which
 * need a run-time lookup and are therefore functions.
 */
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace core {

// Game-wide layers, tags, colours and material property ids.
struct GameConfig {
    static constexpr int32_t CAR_LAYER = 8;
    static constexpr int32_t SHIELD_LAYER = 12;
    static constexpr int32_t CAR_STREET_RACING_LAYER = 11;
    static constexpr int32_t CAR_STREET_RACING_BOT_LAYER = 20;
    static constexpr int32_t SOFT_OBSTACLE_LAYER = 19;
    static constexpr const char* CAR_TAG = "Car";
    static constexpr int32_t MAX_LEVEL_UPGRADE = 3;

    static int32_t ShaderId_Color();
    static int32_t ShaderId_RimColor();
    static int32_t ShaderId_RimPower();
    static int32_t ShaderId_Glossiness();
    static int32_t ShaderId_MainTexture();

    // Alpha is 0 but the channels stay white, so raising alpha alone fades in white rather than
    // grey.
    static constexpr engine::Color WhiteClear{1.0f, 1.0f, 1.0f, 0.0f};
    // Channels are byte values over 255, here 210 / 255 = 0.8235294.
    static constexpr engine::Color StarActiveColor{1.0f, 0.8235294f, 0.0f, 1.0f};
    static constexpr engine::Color StarNormalColor{0.1254902f, 0.2901961f, 0.4823529f, 1.0f};
};

}  // namespace core
