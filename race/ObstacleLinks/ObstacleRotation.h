#pragma once

#include "race/ObstacleLinks/LocalObstacleRotation.h"

namespace race {

// The same spin on the object's world Euler angles.
class ObstacleRotation : public LocalObstacleRotation {
protected:
    engine::Vector3 Angles() const override;
    void SetAngles(engine::Vector3 angles) override;
};

}  // namespace race
