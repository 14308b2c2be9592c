#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/RandomGenerator.h"
#include "race/Track/RoadLateral.h"
#include "race/Track/RoadPoint.h"

namespace race {

// The level's baked track: road points in driving order and the road's cross-sections.
class MapSplineManager : public engine::Component {
public:
    // The track of the most recently created level; reads as none once that level is gone.
    static MapSplineManager* current();

    std::vector<RoadPoint> roadPoints;      // baked samples of the track
    std::vector<RoadLateral> roadLaterals;  // cross-sections the points index

    // The pose `distance` metres before road point `pointIndex` (a negative distance: beyond it).
    void GetPositionAndRotationBackward(int32_t pointIndex, float distance, engine::Vector3& position,
                                        engine::Quaternion& rotation) const;
    // A random spot for a key item, from up to 200 tries at points that allow items; none (and the
    // identity rotation) when every try failed.
    std::optional<engine::Vector3> GetKeyPosition(engine::Quaternion& rotation,
                                                  engine::RandomGenerator& random) const;

    void Awake() override;
};

}  // namespace race
