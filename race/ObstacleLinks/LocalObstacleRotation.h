#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace race {

// Spins its object about one local Euler axis: x when `x` is set, else y when `y` is set, else z.
class LocalObstacleRotation : public engine::Component {
public:
    // Starts from the object's angles.
    void Start() override;
    // Turns the chosen angle by speed × frame time.
    void Update() override;

    bool x = false;         // spin about x
    bool y = false;         // spin about y (unless x)
    bool z = false;         // spin about z (also when no switch is set)
    engine::Vector3 angle;  // the angles set each frame, degrees
    int32_t speed = 0;      // degrees per second

protected:
    // The object's Euler angles this spin reads and sets.
    virtual engine::Vector3 Angles() const;
    virtual void SetAngles(engine::Vector3 angles);
};

}  // namespace race
