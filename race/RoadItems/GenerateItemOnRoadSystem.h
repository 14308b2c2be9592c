#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "race/Physics/IVehicleRoadIndex.h"
#include "race/RoadItems/GenerateItemOnRoadData.h"
#include "race/RoadItems/ItemOnRoad.h"

namespace race {

// Keeps live objects only for the planned items inside a window around a car's road position, taking them
// from the data asset's pools as items enter the window and handing them back as they leave it.
class GenerateItemOnRoadSystem : public engine::Component {
public:
    static constexpr float kMinProgressChange = 0.001f;  // a smaller move leaves the window as it is

    // Plans the race's items and shows those inside the window; the asset has prepared its pools.
    void Generate(std::span<const RoadPoint> roadPoints, std::span<const RoadLateral> roadLaterals,
                  IVehicleRoadIndex* followed);
    // The player finished: every shown item goes back to its pool.
    void OnRaceCompleted();
    // Re-scans the window at the followed car's road progress.
    void UpdateVisible();

    void LateUpdate() override;

    const std::vector<ItemOnRoad>& ItemOnRoads() const { return itemOnRoads; }
    size_t CurrentCacheIndex() const { return currentCacheIndex; }

    // ------------------------------------------------------------------ set in the scene
    GenerateItemOnRoadData* generateData = nullptr;  // plans the items, owns the pools
    float backView = 50.0f;                          // metres behind the car that keep their objects
    float nextView = 300.0f;                         // metres ahead of it

private:
    void ReturnInstance(ItemOnRoad& item);

    std::vector<ItemOnRoad> itemOnRoads;     // the planned items
    engine::Ref<IVehicleRoadIndex> vehicle;  // the car the window follows
    bool isUpdate = false;                   // the window follows the car
    float currentProgress = 0.0f;            // road progress at the last update
    size_t currentCacheIndex = 0;            // first item of the window at the last update
};

}  // namespace race
