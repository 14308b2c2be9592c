#pragma once

#include "core/Motion/MotionBase.h"
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

namespace core {

// Items on a sprite renderer.
class SpriteMotion : public MotionBase {
public:
    class SpriteRenderFadeMotion;

    engine::Ref<engine::Component> target;  // the sprite renderer
};

// Carries a fade's values but plays nothing: no sprite fade is defined.
class SpriteMotion::SpriteRenderFadeMotion : public SpriteMotion {
public:
    engine::Tween Execute(float) override { return {}; }

    float start = 0.0f;            // alpha at the start
    float result = 1.0f;           // alpha at the end
    engine::AnimationCurve curve;  // ease of the fade
};

}  // namespace core
