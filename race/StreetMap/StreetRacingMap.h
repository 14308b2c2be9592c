#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "race/StreetTraffic/GenerateAIData.h"
#include "race/Track/TwoWayMapSplineManager.h"

namespace race {

// The track of a street level: a two-way road with its lanes, the traffic spawn rules and the map's
// picture. While the level is loaded it is MapSplineManager::current().
class StreetRacingMap : public TwoWayMapSplineManager {
public:
    int32_t roadLane = 2;                   // lanes per carriageway
    std::vector<GenerateAIData> aiData;     // the traffic spawn rules
    engine::Ref<engine::Sprite> titleImage;  // shown on the street screen and the result popup
};

}  // namespace race
