#pragma once

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "flow/Runtime/Components/TravionUIAnimation.h"

namespace Travion {

// A pop-in by scale: the view grows from startScale along the curve to (1, 1, 1). The hide moves
// nothing and only waits its duration.
class BubbleUIAnimation final : public TravionUIAnimation {
public:
    bool ignoreTimeScale = false;                   // run on real time
    engine::Ref<engine::Transform> view;            // the scaled object
    engine::Vector3 startScale{0.9f, 0.9f, 1.0f};   // scale at the start of the show
    float durationShow = 0.25f;                     // seconds
    float durationHide = 0.15f;                     // seconds
    engine::AnimationCurve curve = DefaultCurve();  // progress of the scale over the show

    // The overshooting pop-in curve.
    static engine::AnimationCurve DefaultCurve();

    // Stops the routines, then lets a waiting release go on.
    void OnDisable() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    engine::Routine IEShow();
    engine::Routine IEHide();
    float DeltaTime() const;
    double Now() const;
};

}  // namespace Travion
