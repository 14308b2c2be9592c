/*
 * Plans the items once per race, then lends pooled objects to those near the followed car.
 * Generate stores the list, shows the first window and turns LateUpdate on; OnRaceCompleted turns
 * it off and returns the objects. The scan depends on items sorted by increasing progress, which
 * lets it begin at currentCacheIndex and stop early.
 */
#include "race/RoadItems/GenerateItemOnRoadSystem.h"

#include <cmath>

namespace race {

void GenerateItemOnRoadSystem::Generate(std::span<const RoadPoint> roadPoints,
                                        std::span<const RoadLateral> roadLaterals,
                                        IVehicleRoadIndex* followed) {
    vehicle = followed;
    itemOnRoads = generateData ? generateData->GenerateItemOnRoads(roadPoints, roadLaterals)
                               : std::vector<ItemOnRoad>{};
    currentProgress = 0.0f;
    currentCacheIndex = 0;
    UpdateVisible();
    isUpdate = true;
}

void GenerateItemOnRoadSystem::UpdateVisible() {
    const IVehicleRoadIndex* followed = vehicle.Get();
    if (!followed || !generateData) return;
    const float p = followed->GetRoadPointProgress();
    const bool backwards = p < currentProgress;
    // The cached index skips items left behind, and a move backwards can bring those into the
    // window again, so the scan restarts at the first item.
    if (backwards) currentCacheIndex = 0;
    currentProgress = p;
    bool windowFound = false;
    for (size_t i = currentCacheIndex; i < itemOnRoads.size(); ++i) {
        ItemOnRoad& item = itemOnRoads[i];
        // With the default views and the car at 1000, the window runs from 950 to 1300, both ends
        // included.
        if (item.progress < p - backView) {
            ReturnInstance(item);
            continue;
        }
        if (item.progress > p + nextView) {
            // Ahead of the window: after a move backwards the items further on may still hold objects.
            if (!backwards) break;
            ReturnInstance(item);
            continue;
        }
        // The next forward scan starts at this item. With no item in the window the index is not
        // advanced.
        if (!windowFound) {
            currentCacheIndex = i;
            windowFound = true;
        }
        if (item.hasInstance && item.currentInstance) continue;
        ISetActiveAndTransform* instance = generateData->GetItemFromPool(item.itemId);
        // When the pool has nothing to give, the item stays unmarked and is tried again at the
        // next scan.
        if (!instance) continue;
        instance->SetPositionAndRotation(item.position, item.rotation);
        instance->SetSceneObjectActive(true);
        item.currentInstance = instance;
        item.hasInstance = true;
    }
}

void GenerateItemOnRoadSystem::ReturnInstance(ItemOnRoad& item) {
    if (!item.hasInstance) return;
    if (ISetActiveAndTransform* instance = item.currentInstance.Get()) {
        instance->SetSceneObjectActive(false);
        generateData->ReturnItemIntoPool(instance, item.itemId);
    }
    item.currentInstance = nullptr;
    item.hasInstance = false;
}

void GenerateItemOnRoadSystem::LateUpdate() {
    if (!isUpdate) return;
    const IVehicleRoadIndex* followed = vehicle.Get();
    // currentProgress is set by a scan, not per frame, so tiny moves add up until they reach the
    // threshold.
    if (followed && std::fabs(currentProgress - followed->GetRoadPointProgress()) >= kMinProgressChange)
        UpdateVisible();
}

void GenerateItemOnRoadSystem::OnRaceCompleted() {
    isUpdate = false;
    if (!generateData) return;
    // The records keep their objects: the next plan replaces the whole list.
    for (auto it = itemOnRoads.rbegin(); it != itemOnRoads.rend(); ++it) {
        ISetActiveAndTransform* instance = it->hasInstance ? it->currentInstance.Get() : nullptr;
        if (!instance) continue;
        instance->SetSceneObjectActive(false);
        generateData->ReturnItemIntoPool(instance, it->itemId);
    }
}

}  // namespace race
