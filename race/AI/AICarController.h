#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "race/AI/AIIntelligenceSO.h"
#include "race/Actors/CarActor.h"
#include "race/Obstacles/ObstacleController.h"

namespace race {

// A computer driver. Every grounded physics step it keeps throttle and boost on, moves its lateral target
// (random lane changes, obstacle avoidance, room for the cars beside it), varies its top speed in slow
// waves and follows the player on a rubber band: ahead its cap falls with the gap, far behind it jumps
// forward along the track. Its numbers come from its brain.
class AICarController : public CarActor {
public:
    enum class State { MoveStraight = 0, RandomTurn = 1, AvoidObstacle = 2 };

    static constexpr float kDefaultRushPlayerThreshold = 70.0f;
    static constexpr float kSideBySideReach = 3.0f;      // metres across and along at which cars make room
    static constexpr float kObstacleSpeedPad = 0.1f;     // added to the speed when timing an obstacle
    static constexpr float kObstacleEaseRate = 0.05f;    // share of the gap per step and second of arrival
    static constexpr float kSideAvoidEaseRate = 0.2f;
    static constexpr float kFastTurnTimePerRate = 25.0f;    // seconds added per unit of fast turn rate
    static constexpr float kNormalTurnTimePerRate = 50.0f;
    static constexpr float kLateralSettled = 0.005f;     // a lateral gap this small needs no easing

    // ------------------------------------------------------------------ for the race director
    void SetBrainAI(AIIntelligenceSO* brain);
    // The base top speed of this race; the drive component's boost force must be set first.
    void SetMaxSpeed(float value);

    // ------------------------------------------------------------------ the actor's operations
    void Initialize(CarActorManager* manager) override;
    void StartRace() override;
    void OnHitObstacle(engine::Object* obstacle) override;
    void OnDie() override;
    void OnRespawn() override;
    void ResetState() override;

    void FixedUpdate() override;
    // The driving decisions of one physics step on the ground, under control.
    void ControlStep();

    // ------------------------------------------------------------------ driving state
    AIIntelligenceSO* brainAI = nullptr;                      // the brain of this race
    float rushPlayerThreshold = kDefaultRushPlayerThreshold;  // metres behind the player before a jump
    State state = State::MoveStraight;
    float randomTurnDelayTime = 0.0f;       // seconds until the next random turn
    float randomTurnTime = 0.0f;            // seconds left in the current turn
    float maxSpeedChangeTime = 0.0f;        // clock of the current speed wave
    float maxSpeedChangeDuration = 0.0f;    // its length
    float maxSpeedChangeDelay = 0.0f;       // seconds before it starts
    float maxSpeedInitialized = 0.0f;       // base top speed of this race
    float boostForceInitialized = 0.0f;     // base boost force of this race
    float maxSpeedBegin = 0.0f;             // the wave's start speed
    float maxSpeedTarget = 0.0f;            // the wave's target speed
    float avoidOtherVehicleDistance = 0.0f;  // sideways gap to the cars beside it, summed
    float fixedDeltaTime = 0.0f;            // the physics step
    float lateralOffsetNormalizedTarget = 0.0f;   // in half widths of the road
    float lateralOffsetNormalizedCurrent = 0.0f;
    float lateralOffsetSpeed = 0.0f;        // half widths per physics step
    engine::Ref<ObstacleController> currentObstacle;  // the next obstacle along the track
    float aheadDistance = 0.0f;             // look-ahead offset for it
    bool hasObstacle = false;

private:
    void FetchNextObstacle();
    void Control(VehicleMovement& movement, VehicleBodyControl& drive);
    void TestObstacle(VehicleMovement& movement);
    void StepState(const VehicleMovement& movement);
    void StartRandomTurn(const VehicleMovement& movement);
    void RespondToSideCars();
    void StepSpeedWave(VehicleMovement& movement);
    void FollowPlayer(VehicleMovement& movement);
    void ScanSideBySide(const VehicleMovement& movement);
    void EaseLateral(VehicleMovement& movement);
    // Starts a new speed wave from the current top speed.
    void ResetChangeMaxSpeedState();
    // Metres from the car to an obstacle, less the look-ahead.
    float AheadOf(const ObstacleController& obstacle, const VehicleMovement& movement) const;
    void GoStraight();
};

}  // namespace race
