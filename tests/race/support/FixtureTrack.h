#pragma once

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "race/Track/MapSplineManager.h"
#include "race/Track/RoadLateral.h"
#include "race/Track/RoadPoint.h"

// Small baked tracks for the car physics: road points through a polyline, the road's up the world's.
namespace fixture_track {

using engine::Quaternion;
using engine::Vector3;

// Points through the positions, each on its cross-section (lateral(i)); the last two marked semilast.
template <class Lateral>
std::vector<race::RoadPoint> RoadThrough(const std::vector<Vector3>& positions, Lateral lateral) {
    std::vector<race::RoadPoint> points(positions.size());
    float progress = 0.0f;
    for (size_t i = 0; i < positions.size(); ++i) {
        race::RoadPoint& p = points[i];
        p.position = positions[i];
        const Vector3 toNext = i + 1 < positions.size() ? positions[i + 1] - positions[i] : Vector3::zero();
        p.directionToNext = i + 1 < positions.size() ? toNext.normalized() : points[i - 1].directionToNext;
        p.distanceToNext = toNext.magnitude();
        p.rotation = Quaternion::LookRotation(p.directionToNext, Vector3::up());
        p.progress = progress;
        p.lateralIndex = lateral(i);
        p.semilast = i + 2 >= positions.size();
        progress += p.distanceToNext;
    }
    return points;
}

// count points along +z, spacing metres apart.
inline std::vector<Vector3> Straight(int count, float spacing = 2.0f) {
    std::vector<Vector3> positions;
    for (int i = 0; i < count; ++i) positions.push_back({0.0f, 0.0f, spacing * static_cast<float>(i)});
    return positions;
}

// count points on a left-to-right arc of the radius about (radius, 0, 0), starting at the origin heading
// +z, spacing metres of arc apart.
inline std::vector<Vector3> Curve(int count, float radius, float spacing = 2.0f) {
    std::vector<Vector3> positions;
    for (int i = 0; i < count; ++i) {
        const float angle = spacing * static_cast<float>(i) / radius;
        positions.push_back({radius - radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
    return positions;
}

inline race::RoadLateral Flat(float maxOffset, float falloutBias = 0.0f) {
    return {maxOffset, 0.0f, 1.0f, falloutBias};
}

// A tube whose points lie on its axis, one radius above its floor.
inline race::RoadLateral Tube(float radius, float maxOffset) {
    return {maxOffset, radius, 1.0f, radius};
}

// A track object holding the points and cross-sections; it becomes the current track.
inline race::MapSplineManager* MakeTrack(std::vector<race::RoadPoint> points,
                                         std::vector<race::RoadLateral> laterals) {
    auto* track = engine::GameObject::Create("Track")->AddComponent<race::MapSplineManager>();
    track->roadPoints = std::move(points);
    track->roadLaterals = std::move(laterals);
    return track;
}

inline int OnFirstLateral(size_t) {
    return 0;
}

}  // namespace fixture_track
