#pragma once

#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace core {

// Scales its own transform to targetValue when asked; raises onComplete at the end. Untagged.
class ScaleAnimation : public TweenAnimation {
public:
    engine::Tween Execute() override;

    engine::Vector3 targetValue{1, 1, 1};  // scale at the end
    float duration = 0.0f;                 // seconds
    engine::AnimationCurve ease;           // read from 0 to 1 over the tween
    engine::Event<> onComplete;            // raised when the tween completes
};

}  // namespace core
