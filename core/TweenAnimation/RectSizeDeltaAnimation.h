#pragma once

#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace core {

// Sizes its own rect transform to targetValue; raises onComplete at the end. Untagged: disabling it
// does not stop the tween.
class RectSizeDeltaAnimation : public TweenAnimation {
public:
    void OnEnable() override;
    engine::Tween Execute() override;

    bool playOnEnable = false;    // run whenever enabled
    engine::Vector2 targetValue;  // size at the end
    float duration = 0.0f;        // seconds
    engine::AnimationCurve ease;  // read from 0 to 1 over the tween
    engine::Event<> onComplete;   // raised when the tween completes
};

}  // namespace core
