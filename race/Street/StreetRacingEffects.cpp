/*
 * Places and switches a car's collision, smoke, sparkle and explosion effects. StartRace sets the
 * car that LateUpdate then follows, and clears smoke and explosion left from before. CarCollision
 * relies on Awake, which fixes the ring size. Smoke, once on, stays until OnRevive or the next
 * StartRace.
 */
#include "race/Street/StreetRacingEffects.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace race {
namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void StreetRacingEffects::Awake() {
    impactLength = static_cast<int32_t>(impactEffect.size());
}

void StreetRacingEffects::StartRace(engine::Transform* player) {
    target = player;
    isActive = true;
    gameObject()->SetActive(true);
    SetObjectActive(smoke, false);
    SetObjectActive(explosion, false);
}

void StreetRacingEffects::LateUpdate() {
    if (!isActive) return;
    if (const engine::Transform* car = target.Get()) transform()->SetPosition(car->position());
}

void StreetRacingEffects::CarCollision(engine::Vector3 point, float health) {
    if (impactLength > 0 && currentImpactIndex < static_cast<int32_t>(impactEffect.size())) {
        if (engine::GameObject* impact = impactEffect[static_cast<size_t>(currentImpactIndex)].Get()) {
            // Switched off and on again so that an object still active from an earlier turn of the
            // ring starts over at the new point.
            impact->SetActive(false);
            impact->transform()->SetPosition(point);
            impact->SetActive(true);
        }
        // Three objects are used in the order 0, 1, 2, 0; an empty slot still takes its turn.
        currentImpactIndex = (currentImpactIndex + 1) % impactLength;
    }
    carCrashAudio.PlayAudioCue();
    if (health <= kSmokeHealth) SetObjectActive(smoke, true);
}

void StreetRacingEffects::OnRevive() {
    SetObjectActive(smoke, false);
}

void StreetRacingEffects::CollectCash() {
    engine::ParticleSystem* sparkle = cashEffect.Get();
    if (!sparkle) return;
    if (sparkle->isPlaying()) {
        sparkle->Stop();
        sparkle->Simulate(kCashEffectRestart, true);
    }
    sparkle->Play();
}

void StreetRacingEffects::CarExplosion() {
    carExplosionAudio.PlayAudioCue();
    SetObjectActive(explosion, true);
}

}  // namespace race
