/*
 * Turns collision events into health loss and crash outcomes. Hits count only after StartRace and
 * while the channels are subscribed, between OnEnable and OnDisable. CarCollision asks the shield
 * first, then lowers health through SetHeart, which also announces the value, and calls Crash at
 * 0.
 */
#include "race/Street/CarHeartManager.h"

#include <algorithm>
#include <cmath>

#include "core/EventChannels/Channels.h"
#include "engine/core/Time.h"
#include "race/Modules/IPlayerShield.h"
#include "race/Street/StreetRacingEffects.h"
#include "race/Street/StreetRacingTracking.h"

namespace race {

float CarHeartManager::Damage(float angle) {
    const float a = std::fabs(angle);
    if (a <= 7.0f) return 0.5f;
    // This is the one band where the side matters: 15 degrees costs 0.18, -15 costs 0.31.
    if (a <= 25.0f) return angle >= 0.0f ? 0.18f : 0.31f;
    if (a <= 65.0f) return 0.28f;
    if (a <= 115.0f) return 0.5f;
    if (a <= 155.0f) return 0.21f;
    if (a < 173.0f) return 0.18f;
    return 0.5f;
}

void CarHeartManager::OnEnable() {
    if (carCollisionChannel) carCollisionChannel->OnEventRaised.Add(this, &CarHeartManager::CarCollision);
    if (onReviveChannel) onReviveChannel->OnEventRaised.Add(this, &CarHeartManager::OnRevive);
}

void CarHeartManager::OnDisable() {
    if (carCollisionChannel) carCollisionChannel->OnEventRaised.Remove(this, &CarHeartManager::CarCollision);
    if (onReviveChannel) onReviveChannel->OnEventRaised.Remove(this, &CarHeartManager::OnRevive);
}

void CarHeartManager::SetUp(IPlayerShield* shield) {
    playerShield = shield;
}

void CarHeartManager::StartRace() {
    isRacing = true;
    timeCrash = 0;
    SetHeart(MAX_HEART);
}

void CarHeartManager::SetHeart(float heart) {
    currentHeart = heart;
    if (heartChangeChannel) heartChangeChannel->RaiseEvent(heart);
}

void CarHeartManager::CarCollision(CollisionData hit) {
    // Ignoring hits at 0 health keeps one crash from being counted twice.
    if (!isRacing || !IsAlive()) return;
    StreetRacingEffects* effects = streetRacingEffect.Get();
    if (IPlayerShield* shield = playerShield.Get(); shield && shield->OnShieldHitObstacle()) {
        if (effects) effects->CarCollision(hit.point, currentHeart);
        return;
    }
    // Two hits at angle 0 take health from 1 to 0.5 to 0; the clamp stops 0.18 minus 0.5 from
    // going negative.
    SetHeart(std::clamp(currentHeart - Damage(hit.angle), 0.0f, MAX_HEART));
    if (effects) effects->CarCollision(hit.point, currentHeart);
    if (!IsAlive()) Crash();
}

void CarHeartManager::Crash() {
    StreetRacingTracking::UserCrash();
    // Holds the count before this crash, so 0 means the first. OnRevive does not reset timeCrash,
    // so a crash after a revive ends the race.
    const int32_t crashes = timeCrash++;
    if (crashes == 0) {
        engine::Time::SetTimeScale(0.0f);
        if (onDieChannel) onDieChannel->RaiseEvent(false);
    } else if (onEndGameChannel) {
        onEndGameChannel->RaiseEvent();
    }
}

void CarHeartManager::OnRevive() {
    engine::Time::SetTimeScale(1.0f);
    SetHeart(MAX_HEART);
    if (StreetRacingEffects* effects = streetRacingEffect.Get()) effects->OnRevive();
}

}  // namespace race
