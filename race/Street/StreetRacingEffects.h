#pragma once

#include <cstdint>
#include <vector>

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace race {

// The street race's effects around the player's car: impacts from a fixed ring of objects, the smoke of
// a badly damaged car, the cash sparkle and the final explosion, with their sounds.
class StreetRacingEffects : public engine::Component {
public:
    static constexpr float kSmokeHealth = 0.4f;      // health at or below which the car smokes
    static constexpr float kCashEffectRestart = 0.15f;  // seconds into the sparkle a new coin restarts it

    void Awake() override;
    void LateUpdate() override;

    // Follows the car from now on; smoke and explosion off.
    void StartRace(engine::Transform* player);
    // The next impact object of the ring at the point, the crash sound, and smoke at low health.
    void CarCollision(engine::Vector3 point, float health);
    void OnRevive();
    void CollectCash();
    void CarExplosion();

    // ------------------------------------------------------------------ set in the editor
    engine::Ref<engine::ParticleSystem> cashEffect;
    std::vector<engine::Ref<engine::GameObject>> impactEffect;  // the ring
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::GameObject> smoke;
    core::AudioCueProperties carCrashAudio;
    core::AudioCueProperties carExplosionAudio;

    // ------------------------------------------------------------------ state
    engine::Ref<engine::Transform> target;  // the player's car
    int32_t currentImpactIndex = 0;         // next object of the ring
    int32_t impactLength = 0;               // size of the ring
    bool isActive = false;                  // following the car
};

}  // namespace race
