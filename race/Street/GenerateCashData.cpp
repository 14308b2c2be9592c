/*
 * Picks where coins lie along a road and manages the queue of coin objects that fill those places.
 * BeforeGenerate must run first: it selects the layout that GenerateItemOnRoads reads and adopts
 * the caller's pool. GenerateItemOnRoads walks the road points in random gaps and draws a group's
 * values at stops that permit one, and HandleGenerateShape turns the group into positions. Coins
 * leave the pool at the front and return at the back until DestroyMode drops it.
 */
#include "race/Street/GenerateCashData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "race/Street/CashCollect.h"

namespace race {
namespace {

constexpr float kMaxCount = 1.0e6f;  // beyond any track or line

// The nearest whole number (halves to even) of value, within 0 and kMaxCount.
int64_t WholeCount(float value) {
    const float whole = std::nearbyint(value);
    return std::isfinite(whole) ? static_cast<int64_t>(std::clamp(whole, 0.0f, kMaxCount)) : 0;
}

// An index outside the laterals gives 0, which cancels line offset and deviation and leaves just
// the curve's displacement.
float HalfWidth(const RoadPoint& point, std::span<const RoadLateral> roadLaterals) {
    const auto lateral = static_cast<size_t>(point.lateralIndex);
    return point.lateralIndex >= 0 && lateral < roadLaterals.size() ? roadLaterals[lateral].maxOffset : 0.0f;
}

}  // namespace

// Weights 0.2, 0.3, 0.5 and a draw of 0.4 give index 1, as the sum goes 0.2, 0.5. Weights adding
// to less than 1 leave the remainder to the last index.
int32_t GenerateCashData::NextWeightedInd(std::span<const float> weights) {
    const float u = engine::Random::Range(0.0f, 1.0f);
    float sum = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (u <= sum) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(weights.size()) - 1;
}

float GenerateCashData::GetOffset(int32_t line, int32_t count) {
    if (count == 3) return line == 1 ? 0.6f : line == 2 ? -0.6f : 0.0f;
    if (count == 2) return line == 0 ? 0.3f : line == 1 ? -0.3f : 0.0f;
    return 0.0f;
}

float GenerateCashData::Range(engine::Vector2 range) {
    return engine::Random::Range(range.x, range.y);
}

void GenerateCashData::BeforeGenerate(int32_t levelIndex, RoadItemPool& pool, int32_t preloadCount,
                                      engine::Transform* parent) {
    container = parent;
    if (generateData.empty()) {
        currentGenerateData.reset();
        engine::Debug::LogError("No street cash layouts: no coins are placed.", this);
    } else {
        const auto count = static_cast<int64_t>(generateData.size());
        // Adding count before the second remainder turns a negative index into a valid one: with 3
        // layouts, level 7 gives 1 and level -1 gives 2.
        currentGenerateData = generateData[static_cast<size_t>(((levelIndex % count) + count) % count)];
    }
    cashPool = &pool;
    // Destroyed coins go first, or they would count towards preloadCount.
    std::erase_if(pool, [](const engine::Ref<ISetActiveAndTransform>& coin) { return !coin; });
    while (pool.size() < static_cast<size_t>(std::max(preloadCount, 0))) {
        CashCollect* coin = CreateCoin();
        // Without this return a template that yields no coin would keep the loop running, as the
        // pool would not grow.
        if (!coin) return;
        pool.emplace_back(coin);
    }
}

CashCollect* GenerateCashData::CreateCoin() {
    if (!cashTemplate) {
        engine::Debug::LogError("The street coin template is missing.", this);
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(cashTemplate, container.Get());
    auto* coin = made->GetComponent<CashCollect>();
    if (!coin) {
        engine::Debug::LogError("The street coin template " + cashTemplate.name + " has no coin.", this);
        engine::Object::Destroy(made);
        return nullptr;
    }
    made->SetActive(false);
    return coin;
}

// The item id is ignored, since coins are of one kind. References that died in the pool are
// dropped on the way.
ISetActiveAndTransform* GenerateCashData::GetItemFromPool(int32_t) {
    if (!cashPool) return nullptr;
    while (!cashPool->empty()) {
        ISetActiveAndTransform* coin = cashPool->front().Get();
        cashPool->pop_front();
        if (!coin) continue;
        coin->SetSceneObjectActive(false);
        return coin;
    }
    return CreateCoin();
}

// The coin keeps its active state here; GetItemFromPool deactivates it when it is taken again.
void GenerateCashData::ReturnItemIntoPool(ISetActiveAndTransform* item, int32_t) {
    if (cashPool && item) cashPool->emplace_back(item);
}

void GenerateCashData::DestroyMode() {
    cashPool = nullptr;
    container = nullptr;
}

std::vector<ItemOnRoad> GenerateCashData::GenerateItemOnRoads(std::span<const RoadPoint> roadPoints,
                                                              std::span<const RoadLateral> roadLaterals) {
    std::vector<ItemOnRoad> items;
    if (!currentGenerateData) return items;
    const GenerateCashLevelData& d = *currentGenerateData;
    // The first two points stand for the whole road, so the conversion of gaps relies on evenly
    // spaced progress. With a step of 2, a gap of 30 becomes 15 points.
    const float step = roadPoints.size() >= 2 ? roadPoints[1].progress - roadPoints[0].progress : 0.0f;
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(step > 0.0f)) {
        engine::Debug::LogError("Street coins need a track of at least two road points apart: none are placed.",
                                this);
        return items;
    }
    bool stalled = false;
    const auto count = static_cast<int64_t>(roadPoints.size());
    int64_t i = WholeCount(Range(d.distance) / step);
    while (i < count) {
        int64_t next = WholeCount(Range(d.distance) / step);
        if (next < 1) {
            // A gap of no road point would never move on.
            next = 1;
            stalled = true;
        }
        if (roadPoints[static_cast<size_t>(i)].canGenerateKey) {
            Group group;
            group.start = static_cast<size_t>(i);
            group.deviation = Range(d.deviation);
            group.spacing = Range(d.cashDistanceRate);
            // A length of 20 at spacing 4 gives 5 coins, which span 16. A spacing of 0 or less
            // gives none and avoids the division.
            group.coins = group.spacing > 0.0f ? WholeCount(Range(d.cashLengthRate) / group.spacing) : 0;
            const int32_t shape = NextWeightedInd(d.shapeRate);
            group.amplitude = Range(d.curveLengthRate);
            // The index is -1 without weights and can lie past the shapes when there are more
            // weights than shapes; either way no coins are laid.
            if (shape >= 0 && static_cast<size_t>(shape) < generateShapes.size()) {
                group.shape = &generateShapes[static_cast<size_t>(shape)];
                HandleGenerateShape(group, roadPoints, roadLaterals, items);
            }
        }
        i += next;
    }
    if (stalled)
        engine::Debug::LogWarning("A street coin gap came out as 0 road points: the walk advanced by 1 instead.",
                                  this);
    return items;
}

void GenerateCashData::HandleGenerateShape(const Group& group, std::span<const RoadPoint> roadPoints,
                                           std::span<const RoadLateral> roadLaterals,
                                           std::vector<ItemOnRoad>& items) const {
    if (group.coins < 1) return;
    const int64_t lines = std::llabs(static_cast<int64_t>(group.shape->count));
    const bool mirrored = group.shape->count < 0;
    const int32_t offsetCount = lines <= 3 ? static_cast<int32_t>(lines) : 0;  // only 2 and 3 spread
    for (int64_t k = 0; k < lines; ++k) {
        size_t at = group.start;
        float along = 0.0f;
        for (int64_t j = 0; j < group.coins; ++j) {
            // The distance along is measured from the current point. With distanceToNext 5 and
            // spacing 2 it goes 0, 2, 4, and then 6 becomes 1 past the next point.
            if (along >= roadPoints[at].distanceToNext) {
                if (at + 1 >= roadPoints.size()) return;  // the road ends the whole group
                along -= roadPoints[at].distanceToNext;
                ++at;
            }
            const RoadPoint& point = roadPoints[at];
            // A line of one coin lays it at the curve's start.
            const float t =
                group.coins > 1 ? static_cast<float>(j) / static_cast<float>(group.coins - 1) : 0.0f;
            float c = group.shape->shape.Evaluate(t) * group.amplitude;
            if (mirrored) c = -c;
            // The curve is an absolute distance, while offset and deviation are in half widths: c
            // 1, half width 4, offset 0.6 and deviation 0.1 give 1 + 4 * 0.7 = 3.8.
            const float sideways =
                c + HalfWidth(point, roadLaterals) * (GetOffset(static_cast<int32_t>(k), offsetCount) + group.deviation);
            ItemOnRoad& item = items.emplace_back();
            item.position = point.position + point.directionToNext * along +
                            (point.rotation * engine::Vector3::right()) * sideways;
            item.rotation = point.rotation;
            item.progress = point.progress + along;
            item.itemId = kCashItem;
            along += group.spacing;
        }
    }
}

}  // namespace race
