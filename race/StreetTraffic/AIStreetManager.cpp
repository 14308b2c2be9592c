/*
 * Runs the life of one pooled traffic car, from hidden in the pool to placed, driven and returned.
 * Spawn and SpawnHorizontal mount a body, have the movement place the car and only then activate
 * it. Each physics step applies the drive forces, then the motion, then tests the car against the
 * player's road position. Retiring goes through deactivation, so OnDisable is where the car is
 * handed back. Two flags, set again on each activation, limit it to one return and one hit per
 * life.
 */
#include "race/StreetTraffic/AIStreetManager.h"

#include "core/GameUtilities/GameConfig.h"
#include "core/GameUtilities/MainThreadDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "race/Street/StreetRacingTracking.h"

namespace race {

using engine::Vector3;

void AIStreetManager::Initialization(BackToContainer backToContainerCallback, SharedRoadLaterals roadLaterals,
                                     IVehicleRoadIndex* player) {
    backToContainer = std::move(backToContainerCallback);
    playerIndex = player;
    if (AIStreetMovement* movement = vehicleMovement.Get()) {
        // The callback holds a Ref and checks it on each call, because the movement keeps it for
        // as long as it is bound.
        movement->Initialization(std::move(roadLaterals), [self = engine::Ref<AIStreetManager>(this)] {
            if (AIStreetManager* car = self.Get()) car->Retire();
        });
        movement->useTargetLateralOffset = false;
    }
    // The return flag is still false on a new car, so this deactivation does not hand it to the
    // pool.
    gameObject()->SetActive(false);
    if (AIStreetBodyControl* body = vehicleBodyControl.Get()) body->BuildBodies();
}

bool AIStreetManager::Spawn(SharedRoadPoints roadPoints, int32_t index, int32_t lane, int32_t laneCount, float speed,
                            ExecuteDirection direction, bool isBigSize) {
    AIStreetMovement* movement = vehicleMovement.Get();
    AIStreetBodyControl* body = vehicleBodyControl.Get();
    if (!movement || !body) return false;
    executeDirection = direction;
    // The body must be mounted before the placement, which reads the contact offset and wheel
    // radius from the body control. Its reset also has to come before the new push force is set.
    body->RandomGraphic(isBigSize);
    // A refused placement returns before Activate, so the car stays inactive with its flags
    // unchanged, though its body and direction may already be new.
    if (!movement->Teleport(std::move(roadPoints), index, lane, laneCount, speed, direction)) return false;
    Activate();
    return true;
}

bool AIStreetManager::SpawnHorizontal(SharedRoadPoints roadPoints, int32_t index, float offset,
                                      float horizontalSpawnDistance, float speed, ExecuteDirection direction,
                                      bool isBigSize) {
    AIStreetMovement* movement = vehicleMovement.Get();
    AIStreetBodyControl* body = vehicleBodyControl.Get();
    if (!movement || !body) return false;
    executeDirection = direction;
    body->RandomGraphic(isBigSize);
    if (!movement->TeleportHorizontal(std::move(roadPoints), index, offset, horizontalSpawnDistance, speed,
                                      direction))
        return false;
    Activate();
    return true;
}

void AIStreetManager::Activate() {
    gameObject()->SetActive(true);
    canBackToContainer = canAttack = true;
    ++m_Life;
    // An earlier hit may have left this body's road collider on the bot layer, so every life puts
    // it back on the car layer.
    SetRoadLayer(core::GameConfig::CAR_LAYER);
}

void AIStreetManager::SetRoadLayer(int32_t layer) const {
    const AIStreetBodyControl* body = vehicleBodyControl.Get();
    const AIVehicleBody* mounted = body ? body->currentBody.Get() : nullptr;
    if (engine::GameObject* road = mounted ? mounted->colliderRoad.Get() : nullptr) road->SetLayer(layer);
}

void AIStreetManager::Finish() {
    Retire();
}

void AIStreetManager::Retire() {
    gameObject()->SetActive(false);
}

void AIStreetManager::OnDisable() {
    if (!canBackToContainer) return;
    // Cleared before the callback runs, so deactivating the car again from inside it cannot return
    // the car twice.
    canBackToContainer = false;
    if (backToContainer) backToContainer(*this);
}

void AIStreetManager::FixedUpdate() {
    AIStreetMovement* movement = vehicleMovement.Get();
    AIStreetBodyControl* body = vehicleBodyControl.Get();
    if (!movement || !body) return;
    // Forces go first, so the motion step works on a body that already has this step's push.
    body->UpdatePhysics();
    movement->UpdatePhysic();
    // A fall-out during the step has already retired the car.
    if (gameObject()->activeSelf() && IsEnd()) Retire();
}

bool AIStreetManager::IsEnd() const {
    const AIStreetMovement& movement = *vehicleMovement;
    if (movement.IsEndPoint()) return true;
    const IVehicleRoadIndex* player = playerIndex.Get();
    if (!player) return false;
    const int32_t car = movement.GetCurrentIndex();
    const int32_t p = player->GetCurrentIndex();
    // Up and crossing cars count road points the way the player does. A Down car runs on the
    // opposite points, so its index is mirrored first: at index 20 of 100 it stands at 79 for the
    // player, and it retires once the player reaches 85.
    switch (executeDirection) {
        case ExecuteDirection::Up:
            return car - p > kUpAheadRetire || p - car > kBehindRetire;
        case ExecuteDirection::Down:
            return p - (movement.RoadPointLength() - 1 - car) > kDownBehindRetire;
        case ExecuteDirection::Left:
        case ExecuteDirection::Right:
            return p - car > kBehindRetire;
    }
    return false;
}

void AIStreetManager::OnCollisionEnter(const engine::Collision& collision) {
    if (!canAttack || !collision.collider) return;
    const engine::GameObject* other = collision.collider->gameObject();
    if (!other || other->layer() != core::GameConfig::CAR_STREET_RACING_LAYER) return;
    // Cleared before reporting, so further contacts in the same life are ignored.
    canAttack = false;
    const engine::Rigidbody* playerBody = collision.collider->attachedRigidbody();
    const engine::Transform& player = playerBody ? *playerBody->transform() : *collision.collider->transform();
    // Without contact points, the car's own position stands in for the place of the hit.
    const Vector3 point = collision.contacts.empty() ? transform()->position() : collision.contacts.front().point;
    ReportHit(CollisionData::Of(point, player));
    if (AIStreetMovement* movement = vehicleMovement.Get()) movement->Stop();
    // The layer changes only after the delay. The car may be retired and spawned again by then, so
    // the life number taken now must still match, or a fresh car would lose its car layer.
    core::MainThreadDispatcher::RunOnMainThread(
        [self = engine::Ref<AIStreetManager>(this), life = m_Life] {
            AIStreetManager* car = self.Get();
            if (car && car->m_Life == life) car->SetRoadLayer(core::GameConfig::CAR_STREET_RACING_BOT_LAYER);
        },
        kWreckLayerDelay, "StreetTrafficWreck");
}

void AIStreetManager::ReportHit(const CollisionData& hit) const {
    StreetRacingTracking::CarHitObstacle(true);
    if (carCollisionChannel) carCollisionChannel->RaiseEvent(hit);
}

}  // namespace race
