/*
 * Binds a position to the track in two passes: the first projects it onto every spline and keeps
 * the closest, the second picks that spline's sample closest to the projection. The other two Snap
 * overloads only gather splines and end in this search, one from the object's own level, the other
 * from whatever spline the scene yields first. The road point index runs through all splines in
 * list order, so it depends on the order in which they are gathered.
 */
#include "race/Triggers/SplineSnap.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/MapSplineManager.h"

namespace race {
namespace {

using engine::GameObject;
using engine::Spline;
using engine::Vector3;

// The spline components under the parent of an object, inactive ones included; under the object itself
// when it has no parent.
std::vector<Spline*> SplinesBeside(const GameObject& object) {
    const engine::Transform* parent = object.transform()->parent();
    const GameObject& root = parent ? *parent->gameObject() : object;
    return root.GetComponentsInChildren<Spline>(true);
}

}  // namespace

SnapResult SplineSnap::Snap(std::span<Spline* const> splines, Vector3 position) {
    SnapResult result;
    const Spline* nearest = nullptr;
    engine::SplineSample projected;
    float nearestSqr = 0.0f;
    int32_t offset = 0;
    for (size_t k = 0; k < splines.size(); ++k) {
        const Spline* spline = splines[k];
        const engine::SplineSample candidate = spline->Project(position);
        const float sqr = (candidate.position - position).sqrMagnitude();
        // The first spline is taken unconditionally because nearestSqr holds no real distance yet;
        // starting from 0 would otherwise reject every candidate.
        if (!nearest || sqr < nearestSqr) {
            nearest = spline;
            projected = candidate;
            nearestSqr = sqr;
            result.splineIndex = static_cast<int32_t>(k);
            result.roadPointIndex = offset;
        }
        // Added after the comparison, so the stored offset counts only the samples of earlier
        // splines.
        offset += spline->sampleCount();
    }
    if (!nearest) return result;
    float bestSqr = 0.0f;
    for (int i = 0; i < nearest->sampleCount(); ++i) {
        const engine::SplineSample sample = *nearest->Sample(i);
        // Measured from the projected point, not from the original position, so a sideways
        // distance from the track doesn't affect the choice.
        const float sqr = (sample.position - projected.position).sqrMagnitude();
        if (i > 0 && !(sqr < bestSqr)) continue;
        bestSqr = sqr;
        result.localIndex = i;
        result.position = sample.position;
        result.rotation = nearest->Rotation(sample.distance);
    }
    // With splines of 100 and 50 samples, sample 7 of the second gives 100 + 7 = 107.
    result.roadPointIndex += result.localIndex;
    return result;
}

SnapResult SplineSnap::Snap(Vector3 position) {
    const Spline* first = GameObject::FindObjectOfType<Spline>();
    if (!first) return {};
    return Snap(SplinesBeside(*first->gameObject()), position);
}

void SplineSnap::Snap(bool setPosition) {
    const LevelRoadMap* level = gameObject()->GetComponentInParent<LevelRoadMap>();
    if (!level || !level->splineManager) return;
    const std::vector<Spline*> splines = SplinesBeside(*level->splineManager->gameObject());
    if (splines.empty()) return;
    const SnapResult result = Snap(splines, transform()->position());
    roadPointIndex = result.roadPointIndex;
    splineIndex = result.splineIndex;
    localIndex = result.localIndex;
    if (setPosition) transform()->SetPositionAndRotation(result.position, result.rotation);
}

int SplineSnap::Compare(const SplineSnap& a, const SplineSnap& b) {
    if (a.roadPointIndex < b.roadPointIndex) return -1;
    return a.roadPointIndex > b.roadPointIndex ? 1 : 0;
}

}  // namespace race
