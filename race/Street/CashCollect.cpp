/*
 * Runs a coin from placement to pickup. SetPositionAndRotation comes first, because its obstacle
 * test decides whether SetSceneObjectActive may show the coin, and its checkPhysic flag starts the
 * lift in LateUpdate. A pickup hides the model alone, and the next activation shows it again.
 */
#include "race/Street/CashCollect.h"

#include "core/EventChannels/Channels.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"

namespace race {

bool CashCollect::ModelShown() const {
    const engine::Transform* coin = model.Get();
    return coin && coin->gameObject()->activeSelf();
}

void CashCollect::SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    nearObstacle = !engine::Physics::OverlapSphere(position, radius, obstacleLayer).empty();
    if (nearObstacle) {
        gameObject()->SetActive(false);
        return;
    }
    checkPhysic = true;
}

void CashCollect::SetSceneObjectActive(bool active) {
    if (active && nearObstacle) return;
    gameObject()->SetActive(active);
    if (!active) return;
    if (engine::Transform* coin = model.Get()) coin->gameObject()->SetActive(true);
}

void CashCollect::OnTriggerEnter(engine::Collider& other) {
    // A hidden model means the coin is already taken, so a second collider of the same car cannot
    // collect it again.
    if (other.gameObject()->layer() != core::GameConfig::CAR_STREET_RACING_LAYER || !ModelShown()) return;
    if (engine::ParticleSystem* effect = collectEffect.Get()) effect->Play();
    model->gameObject()->SetActive(false);
    if (collectItem) collectItem->RaiseEvent();
    collectAudio.PlayAudioCue();
}

void CashCollect::LateUpdate() {
    if (engine::Transform* coin = model.Get())
        coin->SetLocalRotation(coin->localRotation() *
                               engine::Quaternion::Euler(0.0f, kTurnSpeed * engine::Time::deltaTime(), 0.0f));
    if (!checkPhysic) return;
    engine::Transform* t = transform();
    engine::RaycastHit hit;
    // The ray covers 1.05 down to 0.05 above the coin, so a hit means road over it. A surface 0.5
    // above takes two steps, 0.5 to 0.2 to -0.1, and then the ray misses. Without a hit
    // checkPhysic stays set and the next frame tests again.
    while (engine::Physics::Raycast(t->position() + t->up() * kLiftRayStart, -t->up(), hit, kLiftRayLength,
                                    roadLayer)) {
        t->SetPosition(t->position() + t->up() * kLiftStep);
        checkPhysic = false;
    }
}

}  // namespace race
