#pragma once

#include "engine/core/Component.h"
#include "race/Obstacles/AvoidObstacleData.h"

namespace race {

// An obstacle on the road: where it stands along the track, how early a computer driver starts and how
// late it stops steering around it, and the lateral ranges that are safe when the driver arrives.
class ObstacleController : public engine::Component {
public:
    static constexpr float kDefaultEnterDistance = 50.0f;
    static constexpr float kDefaultExitDistance = 10.0f;

    // Every range set in the scene is in use.
    void Start() override;
    // The safe ranges for a car arriving in arriveTime seconds; a standing obstacle's never change.
    virtual AvoidObstacleData& GetAvoidData(float arriveTime);

    AvoidObstacleData avoidData;                   // its safe ranges
    float enterDistance = kDefaultEnterDistance;   // metres ahead at which avoiding starts
    float exitDistance = kDefaultExitDistance;     // metres past it at which avoiding ends
    float progress = 0.0f;                         // metres along the track, as a car's distance travelled
};

}  // namespace race
