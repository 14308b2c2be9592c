#pragma once

#include "core/TweenAnimation/Feedback/BaseFeedback.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace core {

// Steps on a transform.
class TransformFeedback : public BaseFeedback {
public:
    class PositionFeedback;
    class ScaleFeedback;
    class ScaleEaseFeedback;
    class PunchScaleFeedback;
    class RotateFeedback;

    engine::Ref<engine::Transform> target;  // the moved transform
};

// Moves the world position to result.
class TransformFeedback::PositionFeedback : public TransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector3 result;       // world position at the end
    engine::AnimationCurve ease;  // read from 0 to 1 over the tween
};

// Scales to result.
class TransformFeedback::ScaleFeedback : public TransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector3 result{1, 1, 1};  // local scale at the end
    engine::AnimationCurve ease;      // read from 0 to 1 over the tween
};

// Sets the scale to start now and scales to end.
class TransformFeedback::ScaleEaseFeedback : public TransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector3 start;                     // local scale set when the timeline is built
    engine::Vector3 end{1, 1, 1};              // local scale at the end
    engine::Ease ease = engine::Ease::Linear;  // standard ease
};

// Punches the scale out by punch and back.
class TransformFeedback::PunchScaleFeedback : public TransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector3 punch;        // largest change of the scale
    int vibrato = 10;             // swings over the tween
    float elasticity = 1.0f;      // how far each swing passes the start (0 to 1)
    engine::AnimationCurve ease;  // read from 0 to 1 over the tween
};

// Turns the world rotation to result (Euler degrees) in the given mode.
class TransformFeedback::RotateFeedback : public TransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector3 result;                              // Euler angles at the end
    engine::RotateMode mode = engine::RotateMode::Fast;  // how the angles are reached
    engine::AnimationCurve ease;                         // read from 0 to 1 over the tween
};

}  // namespace core
