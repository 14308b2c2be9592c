/*
 * Turns a brain's ranges and multipliers into the numbers a driver asks for. A getter that draws
 * does so afresh per call, so a caller that needs a steady value must keep the result. The speed
 * getters go through the virtual Speed(), which lets a subclass change the ranges during a race.
 * Separate multipliers scale numbers of the turns, the avoidance and the rubber band; in some
 * getters the factor is 2 minus the multiplier, so a higher one shrinks the result.
 */
#include "race/AI/RangedAIIntelligenceSO.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace race {

float RangedAIIntelligenceSO::Draw(engine::Vector2 range) {
    return engine::Random::Range(range.x, range.y);
}

float RangedAIIntelligenceSO::GetResetStateInitMaxSpeed() {
    return Draw(Speed().m_ResetStateInitMaxSpeed) * Speed().m_SpeedMultiplier;
}

float RangedAIIntelligenceSO::GetMaxSpeedTarget() {
    return Draw(Speed().m_MaxSpeedTarget) * Speed().m_SpeedMultiplier;
}

float RangedAIIntelligenceSO::GetMaxSpeedChangeDuration() {
    return Draw(Speed().m_MaxSpeedChangeDuration);
}

float RangedAIIntelligenceSO::GetMaxSpeedChangeDelay() {
    return Draw(Speed().m_MaxSpeedChangeDelay);
}

float RangedAIIntelligenceSO::GetRandomTurnDelayTime() {
    return Draw(m_RandomTurnDelayTime) * m_TurnMultiplier;
}

float RangedAIIntelligenceSO::GetTurnPosition() {
    // With a multiplier of 0.5 a draw of 0.75 becomes 1.125, which the clamp brings back to 1, the
    // edge of the road.
    return std::clamp(Draw(m_TurnPosition) * (2.0f - m_TurnMultiplier), -1.0f, 1.0f);
}

float RangedAIIntelligenceSO::GetSpeedTurnRatio() {
    return std::clamp(m_SpeedTurnRatio * m_TurnMultiplier, 0.0f, 1.0f);
}

float RangedAIIntelligenceSO::GetTurnSpeed() {
    return Draw(m_TurnSpeed);
}

float RangedAIIntelligenceSO::GetTurnTime() {
    return Draw(m_TurnTime);
}

float RangedAIIntelligenceSO::GetSpeedTurnSpeed() {
    return Draw(m_SpeedTurnSpeed);
}

float RangedAIIntelligenceSO::GetSpeedTurnTime() {
    return Draw(m_SpeedTurnTime);
}

float RangedAIIntelligenceSO::GetMinDurationToContact() {
    return m_MinDurationToContact;
}

float RangedAIIntelligenceSO::GetAheadDistance() {
    return Draw(m_AheadDistance) * m_AvoidMultiplier;
}

float RangedAIIntelligenceSO::GetAvoidOtherVehicleDistanceDirection() {
    return Draw(m_AvoidOtherVehicleDistanceDirection) * m_AvoidMultiplier;
}

float RangedAIIntelligenceSO::GetAvoidOtherVehicleSpeed() {
    return Draw(m_AvoidOtherVehicleSpeed) * m_AvoidMultiplier;
}

float RangedAIIntelligenceSO::GetTimeRespawn(bool isAheadPlayer) {
    return isAheadPlayer ? m_TimeRespawnAhead : m_TimeRespawnAfter;
}

float RangedAIIntelligenceSO::GetRushPlayerThreshold() {
    // At a multiplier of 1.5 the default 50 to 90 metres become 25 to 45.
    return Draw(m_TeleportRushPlayerThreshold) * (2.0f - m_TeleportMultiplier);
}

int32_t RangedAIIntelligenceSO::GetTeleportPointDistance() {
    // Halves go to the even neighbour, as the default rounding mode does.
    const float points = std::nearbyint(Draw(m_TeleportDistance) * (2.0f - m_TeleportMultiplier));
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    // Casting a NaN or an out-of-range float to an integer is undefined behaviour, so non-finite
    // results become 0 and the rest are clamped first.
    return std::isfinite(points) ? static_cast<int32_t>(std::clamp(points, -kLimit, kLimit)) : 0;
}

float RangedAIIntelligenceSO::GetSpeedRush() {
    return Draw(m_SpeedRush) * m_TeleportMultiplier;
}

float RangedAIIntelligenceSO::GetSpeedFactor() {
    return m_SpeedFactorMaxDelta * m_TeleportMultiplier;
}

float RangedAIIntelligenceSO::GetSpeedFactor(float relativeProgressToPlayer) {
    // The far end goes in first, so the factor falls as the lead grows: by default 300 metres give
    // 1, 375 give 0.5, and 450 give 0, which the minimum lifts to 0.15.
    const float a = m_TeleportMultiplier * m_DistanceToSpeedFactor.y;
    const float b = m_TeleportMultiplier * m_DistanceToSpeedFactor.x;
    return std::max(m_MinSpeedFactor * m_TeleportMultiplier, engine::Mathf::InverseLerp(a, b, relativeProgressToPlayer));
}

}  // namespace race
