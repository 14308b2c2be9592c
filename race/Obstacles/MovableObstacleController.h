#pragma once

#include "race/Obstacles/ObstacleController.h"

namespace race {

// An obstacle that swings from side to side across the road, its lateral position
// L = lateralOffset × cos(speed × time + startAngle), on a clock that advances only in physics steps.
class MovableObstacleController : public ObstacleController {
public:
    // Starts the swing at startLateral and keeps room for two safe ranges.
    void Start() override;
    // Moves the obstacle, then advances its clock one step.
    void FixedUpdate() override;
    // The ranges beside where the swing will be arriveTime seconds from now.
    AvoidObstacleData& GetAvoidData(float arriveTime) override;

    float lateralRatio = 1.0f;   // the swing in the road's normalised lateral range
    float lateralOffset = 0.0f;  // amplitude of the swing, metres
    float startLateral = 0.0f;   // where the swing starts, 0..lateralOffset
    float speed = 1.0f;          // radians per second
    float time = 0.0f;           // seconds of physics steps since the level was made
    float startAngle = 0.0f;     // phase at time 0, radians

protected:
    // Places the obstacle for the current clock.
    virtual void UpdateTransform() = 0;
    // The lateral position of the swing now, metres.
    float Lateral() const;
};

}  // namespace race
