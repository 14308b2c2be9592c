#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "race/Track/CheckPoint.h"

namespace race {

// The level's respawn places in track order.
class CheckPointManager : public engine::Component {
public:
    // The checkpoints of the most recently created level; reads as none once that level is gone.
    static CheckPointManager* current();

    std::vector<CheckPoint> checkPoints;  // in track order

    // The last checkpoint whose progress lies below `progress` (the first when none does); false with a
    // zeroed checkpoint when the level has none.
    bool GetCheckPoint(CheckPoint& checkPoint, float progress) const;

    void Awake() override;
};

}  // namespace race
