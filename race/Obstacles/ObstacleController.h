#pragma once

#include "race/Obstacles/AvoidObstacleData.h"
#include "race/Triggers/SplineSnap.h"

namespace race {

// An obstacle on the road: where it stands along the track, how early a computer driver starts and how
// late it stops steering around it, and the lateral ranges that are safe when the driver arrives.
class ObstacleController : public SplineSnap {
public:
    static constexpr float kDefaultEnterDistance = 50.0f;
    static constexpr float kDefaultExitDistance = 10.0f;

    // Every range set in the scene is in use.
    void Start() override;
    // The safe ranges for a car arriving in arriveTime seconds; a standing obstacle's never change.
    virtual AvoidObstacleData& GetAvoidData(float arriveTime);

    AvoidObstacleData avoidData;                  // its safe ranges
    float enterDistance = kDefaultEnterDistance;  // metres ahead at which avoiding starts
    float exitDistance = kDefaultExitDistance;    // metres past it at which avoiding ends
    float progress = 0.0f;                        // metres along the track, as a car's distance travelled

protected:
    // Seconds a moving obstacle's clock advances per physics step.
    static constexpr float kStepTime = 0.018f;

    // The phase at which a lateral swing of `lateralOffset` passes `startLateral`; only the positive side
    // can be expressed, so the ratio is clamped to 0..1 (no offset: the swing's extreme, with a warning).
    float StartAngleAt(float startLateral, float lateralOffset) const;
    // Refills the record with the ranges that are safe while the obstacle stands at the normalised
    // lateral position `predicted`: one range near either extreme, two in between.
    AvoidObstacleData& SafeRangesAround(float predicted);
};

}  // namespace race
