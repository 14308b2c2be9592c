#pragma once

#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace core {

// The tutorial hand: fades in and taps up and down without end while enabled, on real time.
class HandClickAnimation : public TweenAnimation {
public:
    void OnEnable() override;
    void OnDisable() override;
    engine::Tween Execute() override;

    engine::Ref<engine::RectTransform> graphic;  // the hand
    engine::Ref<engine::CanvasGroup> group;      // faded in
    float startValue = 0.0f;                     // local y at rest
    float endValue = 0.0f;                       // local y at the tap
    float startAnimation = 0.0f;                 // seconds down to the tap
    float endAnimation = 0.0f;                   // seconds back
    engine::AnimationCurve startEase;            // of the way to the tap
    engine::AnimationCurve endEase;              // of the way back
    int id = 0;                                  // tween id: the own instance id
};

}  // namespace core
