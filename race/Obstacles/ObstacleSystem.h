#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "race/Obstacles/ObstacleController.h"

namespace race {

// The race scene's obstacles in track order, for the computer drivers to look ahead.
class ObstacleSystem : public engine::Component {
public:
    // The registry made last, or null.
    static ObstacleSystem* current();

    void Awake() override;
    void OnDestroy() override;

    // The first obstacle not behind currentProgress (its progress at least that); null when the list is
    // empty or every obstacle is behind.
    ObstacleController* GetObstacle(float currentProgress) const;

    std::vector<engine::Ref<ObstacleController>> obstacles;  // ascending progress
    bool _Snap = true;                                       // the obstacles were snapped to the track
};

}  // namespace race
