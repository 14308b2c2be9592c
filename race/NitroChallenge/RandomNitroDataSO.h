#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "race/NitroChallenge/NitroData.h"
#include "race/RoadItems/GenerateItemOnRoadData.h"

namespace engine {
class Transform;
}

namespace race {

class ChallengeNitro;
class NitroCollect;

// Where a nitro map's pickups lie, walking the road points in random gaps and laying sites of one to three
// pickups across the road, and the pools of the two pickup kinds, which belong to the gauge.
class RandomNitroDataSO : public GenerateItemOnRoadData {
public:
    static constexpr int32_t kNormalItem = 0;
    static constexpr int32_t kFullItem = 1;
    static constexpr float kLaneOffset = 0.6f;  // side lanes from a site's centre, in road half widths

    using GenerateItemOnRoadData::GenerateItemOnRoadData;

    // Takes the gauge, the pickups' parent and layout index of m_NitroData, adopts the gauge's pools and
    // fills each up to its preset count.
    void BeforeGenerate(ChallengeNitro* challenge, int32_t index, RoadItemPool& normalPool,
                        int32_t presetNormal, RoadItemPool& fullPool, int32_t presetFull,
                        engine::Transform* parent);
    std::vector<ItemOnRoad> GenerateItemOnRoads(std::span<const RoadPoint> roadPoints,
                                                std::span<const RoadLateral> roadLaterals) override;
    // The oldest pooled pickup of the kind (0 normal, any other value full), or a new one when the pool
    // is empty; deactivated. None once the pools are forgotten.
    ISetActiveAndTransform* GetItemFromPool(int32_t itemId) override;
    void ReturnItemIntoPool(ISetActiveAndTransform* item, int32_t itemId) override;
    // Forgets the pools, the parent and the gauge.
    void DestroyNitroMode();

    const std::optional<NitroData>& CurrentNitroData() const { return currentNitroData; }

    // ------------------------------------------------------------------ set in the asset
    engine::Prefab nitroNormalTemplate;  // pickups of the two kinds
    engine::Prefab nitroFullTemplate;
    std::vector<NitroData> m_NitroData;  // by the map's layout index

private:
    RoadItemPool* PoolOf(int32_t itemId) const {
        return itemId == kNormalItem ? nitroNormalPool : nitroFullPool;
    }
    // A new pickup of the kind under the parent, bound to the gauge, deactivated; none without a template.
    NitroCollect* CreatePickup(int32_t itemId);
    void FillPool(int32_t itemId, int32_t preset);

    std::optional<NitroData> currentNitroData;  // copy of the selected layout; none for a missing one
    RoadItemPool* nitroNormalPool = nullptr;    // the gauge's pools
    RoadItemPool* nitroFullPool = nullptr;
    engine::Ref<engine::Transform> nitroPoolParent;  // parent of every pickup
    engine::Ref<ChallengeNitro> challengeNitro;      // the gauge the pickups feed
};

}  // namespace race
