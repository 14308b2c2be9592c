#pragma once

#include "engine/math/Vector.h"

namespace race {

// A car's aim point on the road and the road's rotation there, as the street mini map follows it.
class IMovementTransform {
public:
    virtual ~IMovementTransform() = default;
    // The position and the rotation as Euler angles in degrees.
    virtual void GetTargetTransform(engine::Vector3& position, engine::Vector3& rotation) const = 0;
};

}  // namespace race
