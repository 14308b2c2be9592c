#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Spline;
}

namespace race {

// The nearest sample of a level's splines to a position.
struct SnapResult {
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    int32_t roadPointIndex = 0;  // samples of the splines before this one plus localIndex
    int32_t splineIndex = 0;     // which of the splines
    int32_t localIndex = 0;      // sample index within that spline
};

// An object placed on the track, bound to the nearest point of the level's splines. The snapping is a
// placement tool: nothing in a race calls it or reads the indices it writes.
class SplineSnap : public engine::Component {
public:
    // Snaps over the splines of this object's level: stores the three indices and, when setPosition,
    // moves and turns the object onto the snapped sample. Outside a level with a track nothing changes.
    void Snap(bool setPosition);
    // Over every spline under the parent of the first spline in the loaded scenes (inactive ones too).
    static SnapResult Snap(engine::Vector3 position);
    // Over the given splines: the spline whose projection is nearest wins, then its sample nearest that
    // projection; the first of equals is kept both times. No splines: an all-zero result.
    static SnapResult Snap(std::span<engine::Spline* const> splines, engine::Vector3 position);
    // −1, 0 or 1 by road point index: placed objects in track order.
    static int Compare(const SplineSnap& a, const SplineSnap& b);

    int32_t roadPointIndex = 0;  // index into the level's road points
    int32_t splineIndex = 0;     // which of the level's splines
    int32_t localIndex = 0;      // sample index within that spline
};

}  // namespace race
