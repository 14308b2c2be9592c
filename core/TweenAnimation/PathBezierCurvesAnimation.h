#pragma once

#include <vector>

#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace core {

// Base of flights along a Bezier path; kinds supply Execute.
class PathBezierCurvesAnimation : public TweenAnimation {
public:
    virtual std::vector<engine::Vector3> GetPath() const { return Path; }
    virtual engine::Vector3 GetStartPos() const { return StartPosition; }

    engine::Ref<engine::RectTransform> Target;  // what flies
    engine::Vector3 StartPosition;              // where it starts
    std::vector<engine::Vector3> Path;          // control points
    float Duration = 0.0f;                      // seconds
    engine::AnimationCurve Ease;                // read from 0 to 1 over the flight
};

}  // namespace core
