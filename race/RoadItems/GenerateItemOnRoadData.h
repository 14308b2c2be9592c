#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/DataAsset.h"
#include "race/RoadItems/ISetActiveAndTransform.h"
#include "race/RoadItems/ItemOnRoad.h"
#include "race/Track/RoadLateral.h"
#include "race/Track/RoadPoint.h"

namespace race {

// Decides where the items of a race lie and owns their object pools.
class GenerateItemOnRoadData : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    // The items of a race, in increasing progress.
    virtual std::vector<ItemOnRoad> GenerateItemOnRoads(std::span<const RoadPoint> roadPoints,
                                                        std::span<const RoadLateral> roadLaterals) = 0;
    // An object for an item of that pool, or none.
    virtual ISetActiveAndTransform* GetItemFromPool(int32_t itemId) = 0;
    virtual void ReturnItemIntoPool(ISetActiveAndTransform* item, int32_t itemId) = 0;
};

}  // namespace race
