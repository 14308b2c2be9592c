#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "race/Movement/VehicleMovement.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

namespace race {

class CarActorManager;
class EngineSoundEffect;

// One car of a race, the player's or a computer driver's: its place, whether it lives and drives, its
// finish and race time. It kills the car, brings it back at the last checkpoint behind it and completes
// its race.
class CarActor : public engine::Component {
public:
    using RaceCompleteListener = engine::Delegate<void(CarActor*)>;

    static constexpr float kEngineOffDelay = 2.0f;     // seconds after the finish the engine falls silent
    static constexpr float kRespawnRowSpacing = 5.0f;  // metres between two rows of respawned cars
    static constexpr float kRespawnSideOffset = 2.0f;  // even ids to the right, odd ones to the left
    static constexpr float kRespawnRayHeight = 2.0f;   // the road is looked for from this high
    static constexpr float kRespawnRayLength = 20.0f;

    // ------------------------------------------------------------------ for the drivers
    virtual void Initialize(CarActorManager* manager) = 0;
    virtual void StartRace() = 0;
    virtual void OnHitObstacle(engine::Object* obstacle) = 0;
    virtual void OnDie() = 0;
    // The car crosses the finish: it rolls out, stops taking input and reports its race time.
    virtual void RaceComplete();
    virtual void OnRespawn() = 0;
    // The drive and the movement back to their start state.
    virtual void ResetState();

    // Stores a new place; taking first place tells the movement.
    void UpdateRank(int32_t value);
    // The race starts for this car: it drives, and its race time runs from now.
    void OnStartRace();
    // Kills a living car under control; anything else is left as it is.
    void Die(bool explode);
    // Brings the car back after delay seconds of game time.
    void Respawn(float delay);
    // The respawn: after the delay, on the road at the last checkpoint behind the car (ahead of it by the
    // car's row, to the side of its id); no checkpoint leaves the car where it is. The car is reported
    // back one physics step later.
    engine::Routine RespawnDelay(float delay);
    // Moves the car object and its rigid body together.
    void SetPosition(engine::Vector3 position);
    void SetRotation(engine::Quaternion rotation);
    // Metres this car has driven more than the player's.
    float GetRelativeProgressToPlayer() const;
    // The physics layer of the body's road collider.
    void SetUpLayer(int32_t layer);

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<state::GameRemoteDataSO> m_GameRemoteData;  // for the drivers: death adverts
    engine::Ref<state::GamePlayDataSO> m_GamePlayData;      // for the drivers: the level
    engine::Ref<state::FinanceDataSO> m_FinanceData;        // for the drivers: the wallet
    engine::Ref<VehicleMovement> vehicleMovement;           // the car's motion along the road
    engine::Ref<VehicleBodyControl> vehicleBodyControl;     // the car's body, wheels and engine

    // ------------------------------------------------------------------ race state
    int32_t id = 0;                                // index in the actor list
    int32_t rank = 0;                              // place, 1 = leader
    bool isPlayer = false;                         // the player's car
    bool isAlive = false;                          // false from a death to the respawn
    bool canControl = false;                       // driving input is taken
    bool isRaceCompleted = false;                  // crossed the finish in this race
    engine::Event<CarActor*> OnRaceComplete;       // the car finished
    engine::Ref<CarActorManager> carActorManager;  // the owner, set by Initialize
    float m_StartTime = 0.0f;                      // game time at the race start
    float TimeRace = 0.0f;                         // seconds from the race start to the finish

private:
    EngineSoundEffect* EngineSound() const;
    engine::Routine IEEngineOff();
    // Places the car at a respawn pose on the road under it, or floating above the pose without road.
    void PlaceOnRoad(engine::Vector3 position, engine::Quaternion rotation);
};

}  // namespace race
