#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace race {

// Spins its object about every local axis at its own rate.
class ObstacleGraphicRotation : public engine::Component {
public:
    // Starts from the object's local angles.
    void Start() override;
    void Update() override;

    engine::Vector3 speed;              // degrees per second per axis
    engine::Vector3 originEulerAngles;  // the local angles set each frame, degrees
};

}  // namespace race
