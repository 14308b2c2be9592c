#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "race/Obstacles/ObstacleController.h"

namespace race {

// Marks a part of an obstacle with the obstacle it belongs to.
class ObstacleNotify : public engine::Component {
public:
    engine::Ref<ObstacleController> obstacle;  // the obstacle this part belongs to
};

}  // namespace race
