#pragma once

#include <cstdint>

#include "engine/core/DataAsset.h"

namespace race {

// A computer driver's brain: every number the AI driver asks for, drawn or scaled per call. One asset is
// shared by every car it is handed to.
class AIIntelligenceSO : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    // The share of the race driven, 0 to 1.
    virtual void UpdateProgress(float progress) = 0;
    virtual float GetResetStateInitMaxSpeed() = 0;
    virtual float GetMaxSpeedTarget() = 0;
    virtual float GetMaxSpeedChangeDuration() = 0;
    virtual float GetMaxSpeedChangeDelay() = 0;
    virtual float GetRandomTurnDelayTime() = 0;
    virtual float GetTurnPosition() = 0;
    virtual float GetSpeedTurnRatio() = 0;
    virtual float GetTurnSpeed() = 0;
    virtual float GetTurnTime() = 0;
    virtual float GetSpeedTurnSpeed() = 0;
    virtual float GetSpeedTurnTime() = 0;
    virtual float GetMinDurationToContact() = 0;
    virtual float GetAheadDistance() = 0;
    virtual float GetAvoidOtherVehicleDistanceDirection() = 0;
    virtual float GetAvoidOtherVehicleSpeed() = 0;
    virtual float GetTimeRespawn(bool isAheadPlayer) = 0;
    virtual float GetRushPlayerThreshold() = 0;
    virtual int32_t GetTeleportPointDistance() = 0;
    virtual float GetSpeedRush() = 0;
    // The step by which the speed factor returns toward 1.
    virtual float GetSpeedFactor() = 0;
    // The speed factor of a car that many metres ahead of the player.
    virtual float GetSpeedFactor(float relativeProgressToPlayer) = 0;
};

}  // namespace race
