/*
 * Carries a car through its race: start, death, respawn and finish. Each step updates the car's
 * own flags and passes the event on to its movement and body, which may be absent and are tested
 * before use. Die ends in the driver's OnDie hook; Respawn starts a coroutine that waits, places
 * the car, resets it and ends in OnRespawn. Losing control at the finish also blocks later deaths,
 * because Die tests canControl.
 */
#include "race/Actors/CarActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "race/Actors/CarActorManager.h"
#include "race/Track/CheckPointManager.h"
#include "race/Track/MapSplineManager.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/VehicleEffects/EngineSoundEffect.h"

namespace race {

using engine::Quaternion;
using engine::Vector3;

void CarActor::UpdateRank(int32_t value) {
    // Ranks are handed out again and again during a race; leaving early on an unchanged one makes
    // OnTop1 fire on taking the lead, not while holding it.
    if (value == rank) return;
    rank = value;
    if (rank != 1) return;
    if (VehicleMovement* movement = vehicleMovement.Get()) movement->OnTop1();
}

void CarActor::OnStartRace() {
    canControl = true;
    isRaceCompleted = false;
    if (VehicleBodyControl* control = vehicleBodyControl.Get()) control->StartRace();
    if (VehicleMovement* movement = vehicleMovement.Get()) movement->StartRace();
    m_StartTime = engine::Time::time();
}

void CarActor::Die(bool explode) {
    if (!isAlive || !canControl) return;
    // Cleared before the explosion and the hook, so a further Die call made from either returns at
    // the guard.
    isAlive = false;
    if (explode) {
        if (VehicleBodyControl* control = vehicleBodyControl.Get()) control->Explode();
    }
    if (EngineSoundEffect* sound = EngineSound()) sound->SetEnabled(false);
    OnDie();
}

void CarActor::RaceComplete() {
    if (VehicleMovement* movement = vehicleMovement.Get()) movement->OnRaceCompleted();
    if (VehicleBodyControl* control = vehicleBodyControl.Get())
        control->isThrottle = control->isBoosting = false;
    if (gameObject()->activeInHierarchy()) StartCoroutine(IEEngineOff());
    canControl = false;
    isRaceCompleted = true;
    // The time and the flags are set before the event is raised, so listeners read final values: a
    // start at 12.0 and a finish at 75.5 give 63.5 seconds.
    TimeRace = engine::Time::time() - m_StartTime;
    OnRaceComplete.Raise(this);
}

engine::Routine CarActor::IEEngineOff() {
    co_await engine::WaitForSeconds(kEngineOffDelay);
    // The sound is looked up after the wait, so a body exchanged or removed meanwhile is
    // respected.
    if (EngineSoundEffect* sound = EngineSound()) sound->SetEnabled(false);
}

void CarActor::ResetState() {
    if (VehicleBodyControl* control = vehicleBodyControl.Get()) control->ResetState();
    if (VehicleMovement* movement = vehicleMovement.Get()) movement->ResetState();
}

void CarActor::Respawn(float delay) {
    StartCoroutine(RespawnDelay(delay));
}

engine::Routine CarActor::RespawnDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Everything is fetched after the delay, so the checkpoint is chosen by the distance driven at
    // that moment. If something is missing the coroutine ends here, without a reset and without
    // OnRespawn.
    VehicleMovement* movement = vehicleMovement.Get();
    const CheckPointManager* checkPoints = CheckPointManager::current();
    const MapSplineManager* track = MapSplineManager::current();
    CheckPoint checkPoint;
    if (!movement || !checkPoints || !track ||
        !checkPoints->GetCheckPoint(checkPoint, movement->DistanceVehicleTraveled()))
        co_return;

    // Cars respawn in rows of two ahead of the checkpoint's road point, like a starting grid.
    Vector3 position;
    Quaternion rotation;
    // Integer division pairs the ids: 0 and 1 get no shift, 2 and 3 get -5 metres, 4 and 5 get
    // -10. The negative distance turns the backward walk into a forward one.
    track->GetPositionAndRotationBackward(
        checkPoint.roadPointIndex, -kRespawnRowSpacing * static_cast<float>(id / 2), position, rotation);
    PlaceOnRoad(position, rotation);

    ResetState();
    if (EngineSoundEffect* sound = EngineSound()) sound->SetEnabled(true);
    // Set after the reset, so the checkpoint's road point is the value that stands.
    movement->SetCurrentRoadPointIndex(checkPoint.roadPointIndex);
    if (isPlayer) movement->ForceGround();
    co_await engine::WaitForFixedUpdate();
    OnRespawn();
}

void CarActor::PlaceOnRoad(Vector3 position, Quaternion rotation) {
    const Vector3 up = rotation * Vector3::up();
    const Vector3 side =
        rotation * Vector3::right() * (id % 2 == 0 ? kRespawnSideOffset : -kRespawnSideOffset);
    // Without a wheel the radius is 0, and without a body the plain radius serves as the height of
    // the car above the road.
    const VehicleBodyControl* control = vehicleBodyControl.Get();
    const engine::WheelCollider* wheel = control ? control->turnWheel[0].Get() : nullptr;
    const float radius = wheel ? wheel->radius() : 0.0f;
    const VehicleBody* body = control ? control->body.Get() : nullptr;
    const float contactOffset = body ? body->GetContactWheelPointOffset(radius) : radius;

    engine::RaycastHit hit;
    engine::Transform* car = transform();
    // The ray starts 2 metres above the pose, shifted sideways to the car's own lane, and is 20
    // metres long, so it finds road down to 18 metres below the pose.
    if (engine::Physics::Raycast(position + up * kRespawnRayHeight + side, -up, hit, kRespawnRayLength,
                                 engine::LayerMask::GetMask("Road"))) {
        car->SetLocalPosition(hit.point + hit.normal * contactOffset);
        // Keeps the heading of the track but takes the up direction from the surface hit, so the
        // car sits flush on a banked or sloping road.
        car->SetLocalRotation(Quaternion::LookRotation(rotation * Vector3::forward(), hit.normal));
    } else {
        car->SetLocalPosition(position + side + up * contactOffset);
        car->SetLocalRotation(rotation);
    }
}

void CarActor::SetPosition(Vector3 position) {
    transform()->SetPosition(position);
    if (VehicleMovement* movement = vehicleMovement.Get()) movement->SetPosition(position);
}

void CarActor::SetRotation(Quaternion rotation) {
    transform()->SetRotation(rotation);
    if (VehicleMovement* movement = vehicleMovement.Get()) movement->SetRotation(rotation);
}

float CarActor::GetRelativeProgressToPlayer() const {
    const VehicleMovement* own = vehicleMovement.Get();
    const CarActorManager* manager = carActorManager.Get();
    const CarActor* player = manager ? manager->GetPlayerActor() : nullptr;
    const VehicleMovement* players = player ? player->vehicleMovement.Get() : nullptr;
    // A missing car or movement reads as 0, the same as being level with the player. Otherwise
    // positive means ahead: 1200 metres against 1150 give 50.
    if (!own || !players) return 0.0f;
    return own->DistanceVehicleTraveled() - players->DistanceVehicleTraveled();
}

void CarActor::SetUpLayer(int32_t layer) {
    if (VehicleBodyControl* control = vehicleBodyControl.Get()) control->SetUpLayer(layer);
}

EngineSoundEffect* CarActor::EngineSound() const {
    const VehicleBodyControl* control = vehicleBodyControl.Get();
    const VehicleBody* body = control ? control->body.Get() : nullptr;
    // Null when a link of the chain is missing, so callers test the result.
    return body ? body->engineSound : nullptr;
}

}  // namespace race
