#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "race/RoadItems/GenerateItemOnRoadData.h"

namespace engine {
class Transform;
}

namespace race {

class CashCollect;

// How one street level lays its coins: ranges of the gap between groups (road-point progress), a
// group's sideways shift (share of the half width), a line's length and coin spacing, the shape curve's
// amplitude, and each shape's weight.
struct GenerateCashLevelData {
    engine::Vector2 distance;
    engine::Vector2 deviation;
    engine::Vector2 cashLengthRate;
    engine::Vector2 cashDistanceRate;
    engine::Vector2 curveLengthRate;
    std::vector<float> shapeRate;
};

// Where a street race's coins lie: groups of parallel lines bent by a shape curve, laid in random gaps
// along the road, and the coin pool, which belongs to the street logic.
class GenerateCashData : public GenerateItemOnRoadData {
public:
    static constexpr int32_t kCashItem = 0;  // every coin's item id

    // A group's parallel lines: |count| of them, a negative count mirroring the curve.
    struct GenerateShape {
        int32_t count = 1;
        engine::AnimationCurve shape;  // sideways displacement over a line, 0 to 1
    };

    using GenerateItemOnRoadData::GenerateItemOnRoadData;

    // The first index whose running sum of weights reaches a draw in [0, 1]; else the last; -1 for none.
    static int32_t NextWeightedInd(std::span<const float> weights);
    // A line's sideways place in half widths: three lines at 0, +0.6, -0.6, two at +0.3, -0.3, else 0.
    static float GetOffset(int32_t line, int32_t count);
    // A random number within the vector's range.
    static float Range(engine::Vector2 range);

    // Takes the container and the level's layout (wrapping over the layouts, as the maps do), adopts the
    // pool and fills it up to preloadCount coins.
    void BeforeGenerate(int32_t levelIndex, RoadItemPool& pool, int32_t preloadCount, engine::Transform* container);
    std::vector<ItemOnRoad> GenerateItemOnRoads(std::span<const RoadPoint> roadPoints,
                                                std::span<const RoadLateral> roadLaterals) override;
    // The oldest pooled coin, or a new one when the pool is empty; deactivated. None once dropped.
    ISetActiveAndTransform* GetItemFromPool(int32_t itemId) override;
    void ReturnItemIntoPool(ISetActiveAndTransform* item, int32_t itemId) override;
    // Forgets the pool and the container.
    void DestroyMode();

    const std::optional<GenerateCashLevelData>& CurrentGenerateData() const { return currentGenerateData; }

    // ------------------------------------------------------------------ set in the asset
    engine::Prefab cashTemplate;
    std::vector<GenerateCashLevelData> generateData;  // by street level
    std::vector<GenerateShape> generateShapes;

private:
    struct Group {
        size_t start = 0;          // road point of the group
        int64_t coins = 0;         // per line
        float spacing = 0.0f;      // metres between coins along a line
        float deviation = 0.0f;    // sideways shift in half widths
        float amplitude = 0.0f;    // of the shape curve
        const GenerateShape* shape = nullptr;
    };
    void HandleGenerateShape(const Group& group, std::span<const RoadPoint> roadPoints,
                             std::span<const RoadLateral> roadLaterals, std::vector<ItemOnRoad>& items) const;
    CashCollect* CreateCoin();

    std::optional<GenerateCashLevelData> currentGenerateData;  // none without layouts
    RoadItemPool* cashPool = nullptr;                           // the street logic's pool
    engine::Ref<engine::Transform> container;                   // parent of new coins
};

}  // namespace race
