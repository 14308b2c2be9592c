#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "race/AI/AIIntelligenceSO.h"
#include "race/AI/AISpeedRanges.h"

namespace race {

// The brain of ranges and multipliers both providers share; the speed ranges come from the provider.
class RangedAIIntelligenceSO : public AIIntelligenceSO {
public:
    using AIIntelligenceSO::AIIntelligenceSO;

    float GetResetStateInitMaxSpeed() override;
    float GetMaxSpeedTarget() override;
    float GetMaxSpeedChangeDuration() override;
    float GetMaxSpeedChangeDelay() override;
    float GetRandomTurnDelayTime() override;
    float GetTurnPosition() override;
    float GetSpeedTurnRatio() override;
    float GetTurnSpeed() override;
    float GetTurnTime() override;
    float GetSpeedTurnSpeed() override;
    float GetSpeedTurnTime() override;
    float GetMinDurationToContact() override;
    float GetAheadDistance() override;
    float GetAvoidOtherVehicleDistanceDirection() override;
    float GetAvoidOtherVehicleSpeed() override;
    float GetTimeRespawn(bool isAheadPlayer) override;
    float GetRushPlayerThreshold() override;
    int32_t GetTeleportPointDistance() override;
    float GetSpeedRush() override;
    float GetSpeedFactor() override;
    float GetSpeedFactor(float relativeProgressToPlayer) override;

    // ------------------------------------------------------------------ set in the asset
    float m_TurnMultiplier = 1.0f;                                    // scales the turns
    engine::Vector2 m_RandomTurnDelayTime{2.0f, 6.0f};                // seconds between turns
    engine::Vector2 m_TurnPosition{-0.75f, 0.75f};                    // turn target in half widths
    float m_SpeedTurnRatio = 0.3f;                                    // chance of a fast turn
    engine::Vector2 m_TurnSpeed{0.01f, 0.015f};                       // normal turn rate per step
    engine::Vector2 m_TurnTime{1.5f, 3.0f};                           // seconds of a normal turn
    engine::Vector2 m_SpeedTurnSpeed{0.01f, 0.025f};                  // fast turn rate per step
    engine::Vector2 m_SpeedTurnTime{0.75f, 1.25f};                    // seconds of a fast turn
    float m_AvoidMultiplier = 1.0f;                                   // scales the avoidance
    float m_MinDurationToContact = 0.1f;                              // shortest arrival time assumed
    engine::Vector2 m_AheadDistance{0.0f, 15.0f};                     // obstacle look-ahead offset
    engine::Vector2 m_AvoidOtherVehicleDistanceDirection{0.0f, 0.25f};  // side avoidance size
    engine::Vector2 m_AvoidOtherVehicleSpeed{0.8f, 1.2f};             // side avoidance rate
    float m_TeleportMultiplier = 1.0f;                                // scales the rubber band
    float m_TimeRespawnAfter = 0.05f;                                 // respawn delay behind the player
    float m_TimeRespawnAhead = 2.5f;                                  // respawn delay ahead of the player
    engine::Vector2 m_TeleportRushPlayerThreshold{50.0f, 90.0f};      // metres behind before a jump
    engine::Vector2 m_TeleportDistance{10.0f, 14.0f};                 // road points behind the player
    engine::Vector2 m_SpeedRush{1.4f, 1.6f};                          // speed factor after a jump
    float m_SpeedFactorMaxDelta = 0.01f;                              // return of the factor per step
    float m_MinSpeedFactor = 0.15f;                                   // lowest factor ahead
    engine::Vector2 m_DistanceToSpeedFactor{300.0f, 450.0f};          // gap window of the factor

protected:
    // The speed ranges in force.
    virtual const AISpeedRanges& Speed() const = 0;
    // Uniform in the range, both ends included.
    static float Draw(engine::Vector2 range);
};

}  // namespace race
