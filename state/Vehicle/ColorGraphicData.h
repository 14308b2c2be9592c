#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace state {

// How a colour paints a car body.
struct ColorGraphicData {
    engine::Color color = engine::Color::white();     // base colour
    engine::Color rimColor = engine::Color::white();  // rim light colour
    float smoothness = 0.0f;                          // gloss
    float rimPower = 0.0f;                            // rim light falloff
    engine::Ref<engine::Texture> decal;               // own decal, or none
};

}  // namespace state
