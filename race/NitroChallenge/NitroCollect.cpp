/*
 * Takes a nitro pickup from placement through being taken and back: a car in the trigger hides it,
 * the player's car also feeds the gauge, and a delayed Active brings it back. effectActive keeps a
 * hidden pickup from being taken, and checkPhysic asks LateUpdate for a lift after each placement.
 */
#include "race/NitroChallenge/NitroCollect.h"

#include "core/GameUtilities/GameConfig.h"
#include "core/GameUtilities/MainThreadDispatcher.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "race/Actors/CarActor.h"
#include "race/NitroChallenge/ChallengeNitro.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

void NitroCollect::SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    checkPhysic = true;
}

void NitroCollect::SetSceneObjectActive(bool active) {
    gameObject()->SetActive(active);
    if (active) Active();
}

void NitroCollect::Active() {
    if (engine::GameObject* effect = m_Effect.Get()) effect->SetActive(true);
    effectActive = true;
}

void NitroCollect::OnTriggerEnter(engine::Collider& other) {
    if (!effectActive || !other.CompareTag(core::GameConfig::CAR_TAG)) return;
    const CarActor* actor = CarTrigger::Actor(other);
    if (actor && actor->isPlayer)
        if (ChallengeNitro* gauge = challenge.Get()) gauge->Collect(m_Value.x, m_Value.y, m_IsFull);
    if (engine::GameObject* effect = m_Effect.Get()) effect->SetActive(false);
    effectActive = false;
    if (engine::GameObject* burst = m_CollectEffect.Get()) {
        // Off then on, so that a burst still active from an earlier take starts afresh.
        burst->SetActive(false);
        burst->SetActive(true);
    }
    // The delayed call holds a Ref, as the pickup may be destroyed before it fires.
    core::MainThreadDispatcher::RunOnMainThread(
        [self = engine::Ref<NitroCollect>(this)] {
            if (NitroCollect* pickup = self.Get()) pickup->Active();
        },
        kReshowSeconds, "NitroCollect.Active");
}

void NitroCollect::LateUpdate() {
    if (!checkPhysic) return;
    engine::Transform* t = transform();
    engine::RaycastHit hit;
    // The ray covers 1.05 down to 0.05 above the pickup. A road 0.5 above it is hit twice, at 0.5
    // and 0.2, which leaves the pickup 0.1 over the surface. Only a hit clears the check.
    while (engine::Physics::Raycast(t->position() + t->up() * kLiftRayStart, -t->up(), hit, kLiftRayLength,
                                    m_Layer)) {
        t->SetPosition(t->position() + t->up() * kLiftStep);
        checkPhysic = false;
    }
}

}  // namespace race
