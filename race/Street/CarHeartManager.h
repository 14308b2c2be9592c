#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "race/Street/CollisionEventChannelSO.h"

namespace core {
class BoolEventChannelSO;
class FloatEventChannelSO;
class VoidEventChannelSO;
}  // namespace core

namespace race {

class IPlayerShield;
class StreetRacingEffects;

// The player's health in street racing: every hit costs health by the angle it lands at, unless a shield
// takes it. Health at 0 is a crash: the first freezes the game for the revive offer, the next ends the
// race.
class CarHeartManager : public engine::Component {
public:
    static constexpr float MAX_HEART = 1.0f;

    // The health a hit at this signed angle (degrees, right positive) costs.
    static float Damage(float angle);

    void SetUp(IPlayerShield* shield);
    // Full health, no crash yet.
    void StartRace();
    // The race is over: later hits cost nothing.
    void OnRaceCompleted() { isRacing = false; }
    bool IsAlive() const { return currentHeart > 0.0f; }
    int32_t TimeCrash() const { return timeCrash; }
    float CurrentHeart() const { return currentHeart; }

    // A hit from the collision channel. A crashed car, or one whose race is over, takes no further hits.
    void CarCollision(CollisionData hit);
    // Health back to full and the game running again.
    void OnRevive();

    void OnEnable() override;
    void OnDisable() override;

    // ------------------------------------------------------------------ set in the editor
    core::FloatEventChannelSO* heartChangeChannel = nullptr;  // health
    core::BoolEventChannelSO* onDieChannel = nullptr;         // false: a crash
    core::VoidEventChannelSO* onReviveChannel = nullptr;
    core::VoidEventChannelSO* onEndGameChannel = nullptr;
    CollisionEventChannelSO* carCollisionChannel = nullptr;
    engine::Ref<StreetRacingEffects> streetRacingEffect;

private:
    void SetHeart(float heart);
    void Crash();

    float currentHeart = MAX_HEART;       // 0 to 1
    bool isRacing = false;                // between StartRace and OnRaceCompleted
    int32_t timeCrash = 0;                // crashes in this race
    engine::Ref<IPlayerShield> playerShield;  // the player's shield module
};

}  // namespace race
