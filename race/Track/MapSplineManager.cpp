/*
 * Answers poses along the baked track from its road points and cross-sections. One query walks
 * backward segment by segment and interpolates, the other samples random points until one allows
 * an item. Both only read the point lists, while Awake replaces the shared track that current()
 * hands out.
 */
#include "race/Track/MapSplineManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ResettableState.h"
#include "engine/math/Mathf.h"

namespace race {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr int kKeyTries = 200;

struct CurrentTrack {
    engine::Ref<MapSplineManager> track;  // the latest level's track
};

engine::Ref<MapSplineManager>& Current() {
    return engine::ResettableState<CurrentTrack>().track;
}

}  // namespace

MapSplineManager* MapSplineManager::current() {
    return Current().Get();
}

void MapSplineManager::Awake() {
    Current() = this;
}

void MapSplineManager::GetPositionAndRotationBackward(int32_t pointIndex, float distance, Vector3& position,
                                                      Quaternion& rotation) const {
    const int32_t count = static_cast<int32_t>(roadPoints.size());
    if (count == 0) {
        position = Vector3::zero();
        rotation = Quaternion::identity();
        return;
    }
    if (count == 1) {
        position = roadPoints[0].position;
        rotation = roadPoints[0].rotation;
        return;
    }
    // Segment k joins points k and k + 1, so capping it at count - 2 keeps k + 1 valid.
    int32_t k = std::clamp(pointIndex - 1, 0, count - 2);
    if (distance < 0.0f) {
        const RoadPoint& next = roadPoints[k + 1];
        position = next.position + roadPoints[k].directionToNext * -distance;
        rotation = next.rotation;
        return;
    }
    float remaining = distance;
    // With 10 m segments, point 3 and a distance of 15 m, one step leaves k = 1 and remaining = 5,
    // so t = 0.5, midway between points 1 and 2.
    while (k > 0 && remaining > roadPoints[k].distanceToNext) {
        remaining -= roadPoints[k].distanceToNext;
        --k;
    }
    const RoadPoint& from = roadPoints[k];
    // t counts from the segment's start; a near-zero length takes 1 rather than dividing by it.
    const float t = from.distanceToNext > std::numeric_limits<float>::epsilon()
                        ? 1.0f - remaining / from.distanceToNext
                        : 1.0f;
    // Running past the first point makes t negative, so the position extends straight back while
    // the clamped rotation stays at that point's.
    position = from.position + from.directionToNext * (from.distanceToNext * t);
    rotation = Quaternion::Slerp(from.rotation, roadPoints[k + 1].rotation, engine::Mathf::Clamp01(t));
}

std::optional<Vector3> MapSplineManager::GetKeyPosition(Quaternion& rotation,
                                                        engine::RandomGenerator& random) const {
    rotation = Quaternion::identity();
    const int32_t count = static_cast<int32_t>(roadPoints.size());
    if (count == 0) return std::nullopt;
    for (int tries = 0; tries < kKeyTries; ++tries) {
        const RoadPoint& point = roadPoints[random.Range(0, count)];
        if (!point.canGenerateKey) continue;
        if (point.lateralIndex < 0 || point.lateralIndex >= static_cast<int32_t>(roadLaterals.size()))
            continue;
        const RoadLateral& lateral = roadLaterals[point.lateralIndex];
        // With maxOffset 6 and keyGenerateOffset 1, reach is 5 and the offset falls between -4 and
        // 4.
        const float reach = lateral.maxOffset - lateral.keyGenerateOffset;
        const float offset = random.Range(1.0f - reach, reach - 1.0f);
        if (lateral.radius <= 0.0f) {
            rotation = point.rotation;
            return point.position + point.rotation * Vector3::right() * offset;
        }
        // On a tube the spot lies on the wall, `offset` metres of arc from the bottom.
        const Vector3 forward = point.rotation * Vector3::forward();
        // Arc length over radius gives radians: 5 m on a 10 m radius turns 0.5 rad, about 28.6
        // degrees.
        const Quaternion turn =
            Quaternion::AngleAxis(offset / lateral.radius * engine::Mathf::Rad2Deg, forward);
        rotation = turn * point.rotation;
        return point.position + (turn * (point.rotation * Vector3::down())).normalized() * lateral.radius;
    }
    return std::nullopt;
}

}  // namespace race
