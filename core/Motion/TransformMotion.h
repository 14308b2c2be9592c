#pragma once

#include "core/Motion/MotionBase.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace core {

// Items on a transform.
class TransformMotion : public MotionBase {
public:
    class LocalScaleCurveMotion;

    engine::Ref<engine::Transform> target;  // the scaled transform
};

// Scales from start to result; the scale is set to start when the tween starts, not when it is built.
class TransformMotion::LocalScaleCurveMotion : public TransformMotion {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector3 start;            // local scale when the tween starts
    engine::Vector3 result{1, 1, 1};  // local scale at the end
    engine::AnimationCurve curve;     // read from 0 to 1 over the tween
};

}  // namespace core
