/*
 * Chooses where nitro pickups go on a track and supplies the pickup objects. BeforeGenerate must
 * come first: it selects the layout that GenerateItemOnRoads reads and hooks up the pools that
 * GetItemFromPool and ReturnItemIntoPool work on. Generation yields only positions and kinds; the
 * objects are fetched and handed back separately, by item id. The pools belong to the caller, so
 * DestroyNitroMode has to drop the pointers before the pools go away.
 */
#include "race/NitroChallenge/RandomNitroDataSO.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "race/NitroChallenge/ChallengeNitro.h"
#include "race/NitroChallenge/NitroCollect.h"

namespace race {
namespace {

using engine::Random;
using engine::Vector3;

enum class Lane { Left, Centre, Right };

// The lanes of a site, left to right, by the draws of its layout.
std::vector<Lane> SiteLanes(const NitroData& d) {
    // With randomAmount (0.5, 0.3), a draw of 0.4 gives one pickup, 0.7 gives two and 0.9 gives
    // three.
    const float u = Random::Range(0.0f, 1.0f);
    const float pos = d.randomPos.x;
    const float posCentre = d.randomPos.x + d.randomPos.y;
    if (u <= d.randomAmount.x) {
        const float v = Random::Range(0.0f, 1.0f);
        if (v <= pos) return {Lane::Left};
        if (v <= posCentre) return {Lane::Centre};
        return {Lane::Right};
    }
    if (u <= d.randomAmount.x + d.randomAmount.y) {
        // For a pair the same chances pick the lane left empty: left up to pos, centre up to
        // posCentre, otherwise right.
        const float v = Random::Range(0.0f, 1.0f);
        if (v <= pos) return {Lane::Centre, Lane::Right};
        if (v <= posCentre) return {Lane::Left, Lane::Right};
        return {Lane::Left, Lane::Centre};
    }
    return {Lane::Left, Lane::Centre, Lane::Right};
}

constexpr float kMaxGapPoints = 1.0e9f;  // beyond any track

// A distance drawn from the layout in whole road points, halves to even, within 0 and kMaxGapPoints.
int64_t DrawPoints(const NitroData& d, float step) {
    // With a step of 2, a draw of 5 is 2.5 points and becomes 2, while 7 is 3.5 and becomes 4.
    const float points = std::nearbyint(Random::Range(d.distance.x, d.distance.y) / step);
    // Clamped while still a float, since casting a value that int64_t can't hold is undefined; a
    // NaN or infinite quotient counts as 0.
    return std::isfinite(points) ? static_cast<int64_t>(std::clamp(points, 0.0f, kMaxGapPoints)) : 0;
}

}  // namespace

void RandomNitroDataSO::BeforeGenerate(ChallengeNitro* challenge, int32_t index, RoadItemPool& normalPool,
                                       int32_t presetNormal, RoadItemPool& fullPool, int32_t presetFull,
                                       engine::Transform* parent) {
    // The gauge and the parent are stored before the pools fill, because CreatePickup binds each
    // new pickup to them.
    challengeNitro = challenge;
    nitroPoolParent = parent;
    if (index >= 0 && static_cast<size_t>(index) < m_NitroData.size()) {
        currentNitroData = m_NitroData[static_cast<size_t>(index)];
    } else {
        // Without this reset the layout of an earlier call would stay in use.
        currentNitroData.reset();
        engine::Debug::LogError(
            "No nitro pickup layout " + std::to_string(index) + ": no pickups are placed.", this);
    }
    nitroNormalPool = &normalPool;
    FillPool(kNormalItem, presetNormal);
    nitroFullPool = &fullPool;
    FillPool(kFullItem, presetFull);
}

void RandomNitroDataSO::FillPool(int32_t itemId, int32_t preset) {
    RoadItemPool& pool = *PoolOf(itemId);
    // Pickups destroyed since the last use leave empty references, which would otherwise count
    // towards the preset.
    std::erase_if(pool, [](const engine::Ref<ISetActiveAndTransform>& item) { return !item; });
    while (pool.size() < static_cast<size_t>(std::max(preset, 0))) {
        NitroCollect* pickup = CreatePickup(itemId);
        // A failed creation ends the fill; the pool would not grow and the loop would never
        // finish.
        if (!pickup) return;
        pool.emplace_back(pickup);
    }
}

NitroCollect* RandomNitroDataSO::CreatePickup(int32_t itemId) {
    const engine::Prefab& pickupTemplate = itemId == kNormalItem ? nitroNormalTemplate : nitroFullTemplate;
    if (!pickupTemplate) {
        engine::Debug::LogError(
            "The nitro pickup template of kind " + std::to_string(itemId) + " is missing.", this);
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(pickupTemplate, nitroPoolParent.Get());
    auto* pickup = made->GetComponent<NitroCollect>();
    if (!pickup) {
        engine::Debug::LogError("The nitro pickup template " + pickupTemplate.name + " has no pickup.", this);
        engine::Object::Destroy(made);
        return nullptr;
    }
    pickup->challenge = challengeNitro;
    made->SetActive(false);
    return pickup;
}

ISetActiveAndTransform* RandomNitroDataSO::GetItemFromPool(int32_t itemId) {
    RoadItemPool* pool = PoolOf(itemId);
    if (!pool) return nullptr;
    // Destroyed pickups are dropped on the way to the first live one; a pool with none left falls
    // through to a new pickup.
    while (!pool->empty()) {
        ISetActiveAndTransform* item = pool->front().Get();
        pool->pop_front();
        if (!item) continue;
        item->SetSceneObjectActive(false);
        return item;
    }
    return CreatePickup(itemId == kNormalItem ? kNormalItem : kFullItem);
}

void RandomNitroDataSO::ReturnItemIntoPool(ISetActiveAndTransform* item, int32_t itemId) {
    // The pickup joins the back of the queue and keeps its active state until GetItemFromPool
    // switches it off.
    if (RoadItemPool* pool = PoolOf(itemId); pool && item) pool->emplace_back(item);
}

void RandomNitroDataSO::DestroyNitroMode() {
    nitroNormalPool = nullptr;
    nitroFullPool = nullptr;
    nitroPoolParent = nullptr;
    challengeNitro = nullptr;
}

std::vector<ItemOnRoad> RandomNitroDataSO::GenerateItemOnRoads(std::span<const RoadPoint> roadPoints,
                                                               std::span<const RoadLateral> roadLaterals) {
    std::vector<ItemOnRoad> items;
    if (!currentNitroData) return items;
    const NitroData& d = *currentNitroData;
    // The spacing of the first two points stands for the whole track; the negated test below also
    // rejects NaN.
    const float step = roadPoints.size() >= 2 ? roadPoints[1].progress - roadPoints[0].progress : 0.0f;
    if (!(step > 0.0f)) {
        engine::Debug::LogError(
            "Nitro pickups need a track of at least two road points apart: none are placed.", this);
        return items;
    }
    bool stalled = false;
    const auto count = static_cast<int64_t>(roadPoints.size());
    int64_t i = DrawPoints(d, step);
    while (i < count) {
        // Drawn before the point is checked, so a point that can't carry pickups loses its site
        // instead of passing it to the next point.
        int64_t next = DrawPoints(d, step);
        if (next < 1) {
            // A gap of no road point would never move on.
            next = 1;
            stalled = true;
        }
        const RoadPoint& point = roadPoints[static_cast<size_t>(i)];
        if (point.canGenerateKey) {
            const std::vector<Lane> lanes = SiteLanes(d);
            const auto lateral = static_cast<size_t>(point.lateralIndex);
            // Without valid lateral data the half width is 0, which puts every lane of the site on
            // its centre.
            const float h = point.lateralIndex >= 0 && lateral < roadLaterals.size()
                                ? roadLaterals[lateral].maxOffset
                                : 0.0f;
            const Vector3 right = point.rotation * Vector3::right();
            const Vector3 centre =
                point.position + right * Random::Range(h * d.deviation.x, h * d.deviation.y);
            for (const Lane lane : lanes) {
                ItemOnRoad& item = items.emplace_back();
                item.progress = point.progress;
                item.rotation = point.rotation;
                // With h at 5, the side lanes lie 3 to either side of the shifted centre.
                item.position = lane == Lane::Left    ? centre - right * (kLaneOffset * h)
                                : lane == Lane::Right ? centre + right * (kLaneOffset * h)
                                                      : centre;
                // With a rate range of (0.7, 0.9), a draw of 0.6 is normal and 0.95 is full
                // whatever the second draw; between 0.7 and 0.9 the second draw decides.
                const float kind = Random::Range(0.0f, 1.0f);
                item.itemId =
                    kind > Random::Range(d.normalNitroRate.x, d.normalNitroRate.y) ? kFullItem : kNormalItem;
            }
        }
        i += next;
    }
    if (stalled)
        engine::Debug::LogWarning(
            "A nitro pickup gap came out as 0 road points: the walk advanced by 1 instead.", this);
    return items;
}

}  // namespace race
