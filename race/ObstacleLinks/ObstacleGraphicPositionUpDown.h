#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace race {

// Bobs its object up and down between two local heights, turning once at each end.
class ObstacleGraphicPositionUpDown : public engine::Component {
public:
    void Start() override;
    // Moves, then turns at an end it has not turned at last.
    void LateUpdate() override;

    float speed = 0.0f;            // metres per second
    engine::Vector2 minMaxValue;   // lowest and highest local y
    engine::Vector3 currentSpeed;  // the velocity now
    int32_t touchState = 0;        // 0 none yet, 1 last turned at the top, -1 at the bottom
};

}  // namespace race
