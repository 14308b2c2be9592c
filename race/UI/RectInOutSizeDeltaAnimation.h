#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace race {

// Grows or shrinks a rect's size towards an "in" or an "out" size on real time, so it also plays while
// the game is frozen at time scale 0.
class RectInOutSizeDeltaAnimation : public engine::Component {
public:
    // Anchors the rect at the viewport point (x, y): anchorMin = anchorMax = (x, y).
    void SetPos(float x, float y);
    // Anchors the rect at the focus point, gives it the start size and makes the target its "in" size.
    void SetUpIn(float focusX, float focusY, float startWidth, float startHeight, float targetWidth,
                 float targetHeight);
    // Tweens the size to targetValueIn over durationIn with easeIn; onCompleteIn is raised at its end.
    engine::Tween PlayIn();
    // Tweens the size to targetValueOut over durationOut with easeOut; onCompleteOut is raised at its end.
    engine::Tween PlayOut();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::RectTransform> rect;  // the rect whose size is tweened
    engine::Vector2 targetValueIn{};          // size at the end of PlayIn
    float durationIn = 0.5f;                  // seconds of PlayIn
    engine::AnimationCurve easeIn = engine::AnimationCurve::Linear(0, 0, 1, 1);  // PlayIn's ease
    engine::Vector2 targetValueOut{};                                            // size at the end of PlayOut
    float durationOut = 0.5f;                                                    // seconds of PlayOut
    engine::AnimationCurve easeOut = engine::AnimationCurve::Linear(0, 0, 1, 1);  // PlayOut's ease
    engine::Event<> onCompleteIn;                                                 // PlayIn has ended
    engine::Event<> onCompleteOut;                                                // PlayOut has ended

private:
    engine::Tween Play(engine::Vector2 target, float duration, const engine::AnimationCurve& ease,
                       engine::Event<> RectInOutSizeDeltaAnimation::*onComplete);
};

}  // namespace race
