/*
 * Drives a computer-controlled car by setting a lateral target, a maximum speed and a boost force,
 * which the movement and body components then turn into motion. Each physics step runs Control,
 * where a three-state machine (straight, random turn, avoiding an obstacle) picks the lateral
 * target. Outside avoidance, neighbouring cars can override that target, and the speed is varied
 * in waves and adjusted to the gap to the player. EaseLateral finally moves the current offset
 * toward the target. Tuning values come from brainAI, which the helpers use unchecked, so their
 * callers test it first.
 */
#include "race/AI/AICarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "race/Actors/CarActorManager.h"
#include "race/Obstacles/ObstacleSystem.h"

namespace race {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void AICarController::SetBrainAI(AIIntelligenceSO* brain) {
    brainAI = brain;
    if (brainAI) brainAI->UpdateProgress(0.0f);
}

void AICarController::SetMaxSpeed(float value) {
    // The threshold is copied from the brain only here, so SetBrainAI has to come first for a new
    // brain's value to count.
    if (brainAI) rushPlayerThreshold = brainAI->GetRushPlayerThreshold();
    if (VehicleMovement* movement = vehicleMovement.Get()) movement->SetMaxSpeed(value);
    maxSpeedInitialized = value;
    // Both base values are kept because later changes are computed as a fraction of them, not of
    // the current value, and so do not compound. The boost base is read from the live component,
    // so this must run before a race has scaled it.
    if (const VehicleBodyControl* drive = vehicleBodyControl.Get()) boostForceInitialized = drive->boostForce;
}

void AICarController::Initialize(CarActorManager* manager) {
    carActorManager = manager;
    if (VehicleMovement* movement = vehicleMovement.Get()) {
        // The callback holds a Ref and looks it up when called, so it does nothing if the car is
        // gone by then.
        movement->Initialization([self = engine::Ref<AICarController>(this)] {
            if (AICarController* car = self.Get()) car->Die(false);
        });
    }
    // Cached once; the turn and speed timers all count with this value.
    fixedDeltaTime = engine::Time::fixedDeltaTime();
}

void AICarController::StartRace() {
    OnStartRace();
    FetchNextObstacle();
}

void AICarController::OnHitObstacle(engine::Object* /*obstacle*/) {
    if (isAlive) Die(true);
}

void AICarController::OnDie() {
    // The respawn delay depends on whether progress relative to the player is positive; without a
    // brain it is zero.
    const float delay = brainAI ? brainAI->GetTimeRespawn(GetRelativeProgressToPlayer() > 0.0f) : 0.0f;
    Respawn(delay);
}

void AICarController::OnRespawn() {
    isAlive = true;
    FetchNextObstacle();
}

void AICarController::ResetState() {
    CarActor::ResetState();
    if (!brainAI) return;
    const float k = brainAI->GetResetStateInitMaxSpeed();
    // This has to precede ResetChangeMaxSpeedState, which reads the current maximum speed as the
    // start of the next wave.
    if (VehicleMovement* movement = vehicleMovement.Get()) movement->SetMaxSpeed(k * maxSpeedInitialized);
    if (VehicleBodyControl* drive = vehicleBodyControl.Get()) drive->boostForce = k * boostForceInitialized;
    GoStraight();
    ResetChangeMaxSpeedState();
    lateralOffsetSpeed = 0.0f;
    // With target equal to current and a speed of zero, EaseLateral has nothing to do until a new
    // target is chosen.
    lateralOffsetNormalizedTarget = lateralOffsetNormalizedCurrent;
}

void AICarController::FixedUpdate() {
    VehicleMovement* movement = vehicleMovement.Get();
    VehicleBodyControl* drive = vehicleBodyControl.Get();
    if (!movement || !drive) return;
    if (!isAlive) {
        movement->ApplyGravity();
        return;
    }
    if (brainAI) {
        // Progress is updated before Control so that this step's decisions use it, and Control
        // runs before the physics updates so that they act on this step's throttle and lateral
        // target. A car in the air keeps its earlier settings.
        brainAI->UpdateProgress(movement->CurrentProgress());
        if (canControl && drive->IsGrounded()) Control(*movement, *drive);
    }
    drive->UpdatePhysics();
    if (canControl) {
        movement->UpdatePhysics();
    } else {
        movement->ApplyGravity();
    }
}

void AICarController::FetchNextObstacle() {
    const ObstacleSystem* system = ObstacleSystem::current();
    const VehicleMovement* movement = vehicleMovement.Get();
    // The lookup goes by distance travelled, so this must be repeated whenever the car starts,
    // respawns or clears an obstacle. A missing system or movement counts as no obstacle.
    ObstacleController* next = system && movement ? system->GetObstacle(movement->DistanceVehicleTraveled()) : nullptr;
    currentObstacle = next;
    hasObstacle = next != nullptr;
    if (hasObstacle && brainAI) aheadDistance = brainAI->GetAheadDistance();
}

// Distance left until the car is aheadDistance short of the obstacle. With the obstacle at 500,
// the car at 440 and aheadDistance 10 the result is 50; it turns negative before the car reaches
// the obstacle itself.
float AICarController::AheadOf(const ObstacleController& obstacle, const VehicleMovement& movement) const {
    return obstacle.progress - movement.DistanceVehicleTraveled() - aheadDistance;
}

// Needs a brain. Only the state and the delay to the next random turn change; the lateral target
// stays, so an unfinished sideways move still completes.
void AICarController::GoStraight() {
    state = State::MoveStraight;
    randomTurnDelayTime = brainAI->GetRandomTurnDelayTime();
}

// Runs one control step without the alive, canControl and grounded tests that FixedUpdate makes.
void AICarController::ControlStep() {
    VehicleMovement* movement = vehicleMovement.Get();
    VehicleBodyControl* drive = vehicleBodyControl.Get();
    if (movement && drive && brainAI) Control(*movement, *drive);
}

void AICarController::Control(VehicleMovement& movement, VehicleBodyControl& drive) {
    drive.isThrottle = true;
    drive.isBoosting = true;
    if (hasObstacle && state != State::AvoidObstacle) TestObstacle(movement);
    StepState(movement);
    // The delay also runs down during avoidance, but the wave itself advances only in the block
    // below, so an obstacle pauses it.
    maxSpeedChangeDelay -= fixedDeltaTime;
    if (state != State::AvoidObstacle) {
        // Responding comes before scanning: it uses up the gaps gathered since this car's last
        // response, and the scan then collects new ones.
        RespondToSideCars();
        StepSpeedWave(movement);
        FollowPlayer(movement);
        ScanSideBySide(movement);
    }
    EaseLateral(movement);
}

void AICarController::TestObstacle(VehicleMovement& movement) {
    ObstacleController* obstacle = currentObstacle.Get();
    if (!obstacle) return;
    const float a = AheadOf(*obstacle, movement);
    if (a > 0.0f && a < obstacle->enterDistance) {
        state = State::AvoidObstacle;
        // Estimated time to contact, with a lower bound from the brain. If a is 30 and the padded
        // speed 60, it is 0.5 unless the bound is higher.
        const float duration =
            std::max(a / (movement.GetSurfaceSpeed() + kObstacleSpeedPad), brainAI->GetMinDurationToContact());
        const AvoidObstacleData& avoid = obstacle->GetAvoidData(duration);
        const float c = movement.GetCurrentLateralOffsetNormalized();
        lateralOffsetNormalizedCurrent = c;
        const FloatRange safe = avoid.GetClosestLateralOffsetNormalizedSafeRange(c);
        // An offset already inside the safe range is kept. Otherwise the speed is scaled to the
        // time left: from -0.2 to a target of 0.4 in 0.5 gives 0.6 / 0.5 = 1.2 times
        // kObstacleEaseRate.
        if (c < safe.min || c > safe.max) {
            lateralOffsetNormalizedTarget = safe.GetRandom();
            lateralOffsetSpeed = std::abs(lateralOffsetNormalizedTarget - c) * kObstacleEaseRate / duration;
        } else {
            lateralOffsetNormalizedTarget = c;
            lateralOffsetSpeed = 0.0f;
        }
    } else if (a < -obstacle->exitDistance) {
        // Already past it: the state step moves on to the next one.
        state = State::AvoidObstacle;
    }
}

void AICarController::StepState(const VehicleMovement& movement) {
    switch (state) {
        case State::AvoidObstacle: {
            const ObstacleController* obstacle = currentObstacle.Get();
            const float g = obstacle ? movement.DistanceVehicleTraveled() - obstacle->progress : INFINITY;
            // Here the gap is measured from the obstacle itself, without aheadDistance, so with a
            // positive aheadDistance the state can hold for some steps after TestObstacle has
            // judged the obstacle passed. The test against zero matters when exitDistance is
            // negative: at -5 a gap of -3 passes the first test, yet the car is still in front of
            // the obstacle.
            if (!obstacle || (g > obstacle->exitDistance && g > 0.0f)) {
                FetchNextObstacle();
                const ObstacleController* next = currentObstacle.Get();
                const float a = next ? AheadOf(*next, movement) : 0.0f;
                if (!next || !(a > 0.0f && a < next->enterDistance)) GoStraight();
            }
            break;
        }
        case State::RandomTurn:
            if (randomTurnTime > 0.0f) {
                randomTurnTime -= fixedDeltaTime;
            } else {
                GoStraight();
            }
            break;
        case State::MoveStraight:
            randomTurnDelayTime -= fixedDeltaTime;
            if (randomTurnDelayTime < 0.0f) StartRandomTurn(movement);
            break;
    }
}

void AICarController::StartRandomTurn(const VehicleMovement& movement) {
    state = State::RandomTurn;
    lateralOffsetNormalizedTarget = brainAI->GetTurnPosition();
    // Easing starts from where the car really is, which may differ from the offset last asked for.
    lateralOffsetNormalizedCurrent = movement.GetCurrentLateralOffsetNormalized();
    // A random draw below the ratio picks the speed turn; either way the turn's duration is a base
    // time plus a share that depends on its lateral speed.
    if (engine::Random::value() < brainAI->GetSpeedTurnRatio()) {
        lateralOffsetSpeed = brainAI->GetSpeedTurnSpeed();
        randomTurnTime = brainAI->GetSpeedTurnTime() + lateralOffsetSpeed * kFastTurnTimePerRate;
    } else {
        lateralOffsetSpeed = brainAI->GetTurnSpeed();
        randomTurnTime = brainAI->GetTurnTime() + lateralOffsetSpeed * kNormalTurnTimePerRate;
    }
}

void AICarController::RespondToSideCars() {
    // Zero stands for no neighbour to make room for.
    if (avoidOtherVehicleDistance == 0.0f) return;
    // The summed gap is taken as an angle: its sine says which way and how far to make room.
    lateralOffsetNormalizedTarget = std::clamp(
        lateralOffsetNormalizedCurrent +
            std::sin(avoidOtherVehicleDistance) * brainAI->GetAvoidOtherVehicleDistanceDirection(),
        -1.0f, 1.0f);
    // With a current offset of 0.1, a gap of -0.5 and a direction factor of 0.4, the target is 0.1
    // - 0.479 * 0.4, about -0.09. The speed is proportional to that change of about 0.19.
    lateralOffsetSpeed = brainAI->GetAvoidOtherVehicleSpeed() *
                         std::abs(lateralOffsetNormalizedTarget - lateralOffsetNormalizedCurrent) * kSideAvoidEaseRate;
    avoidOtherVehicleDistance = 0.0f;
}

void AICarController::StepSpeedWave(VehicleMovement& movement) {
    if (maxSpeedChangeDelay >= 0.0f) return;
    maxSpeedChangeTime += fixedDeltaTime;
    const float t = maxSpeedChangeTime / maxSpeedChangeDuration;
    if (t > 1.0f) {
        ResetChangeMaxSpeedState();
        return;
    }
    // The weight climbs to 0.5 at mid-wave and falls back, so the speed goes only halfway to the
    // target. From 40 toward 60 it is 50 at t = 0.5 and 44 at t = 0.8.
    const float w = t < 0.5f ? t : 1.0f - t;
    movement.SetMaxSpeed(w * maxSpeedTarget + (1.0f - w) * maxSpeedBegin);
}

void AICarController::ResetChangeMaxSpeedState() {
    maxSpeedChangeTime = 0.0f;
    maxSpeedChangeDuration = brainAI->GetMaxSpeedChangeDuration();
    maxSpeedChangeDelay = brainAI->GetMaxSpeedChangeDelay();
    if (const VehicleMovement* movement = vehicleMovement.Get()) maxSpeedBegin = movement->CurrentMaxSpeed();
    const float t = brainAI->GetMaxSpeedTarget();
    maxSpeedTarget = t * maxSpeedInitialized;
    // The boost force takes its new value at once, while the maximum speed starts to move only
    // after the delay has run out.
    if (VehicleBodyControl* drive = vehicleBodyControl.Get()) drive->boostForce = t * boostForceInitialized;
}

void AICarController::FollowPlayer(VehicleMovement& movement) {
    const CarActor* player = carActorManager ? carActorManager->GetPlayerActor() : nullptr;
    const VehicleMovement* players = player ? player->vehicleMovement.Get() : nullptr;
    if (!players) return;
    const float g = movement.DistanceVehicleTraveled() - players->DistanceVehicleTraveled();
    if (g > 0.0f) {
        // Ahead of the player, the brain sets the factor from the size of the lead; level or
        // behind, it drifts back to 1 by a limited amount per step.
        movement.maxSpeedFactor = brainAI->GetSpeedFactor(g);
        return;
    }
    movement.maxSpeedFactor = Mathf::MoveTowards(movement.maxSpeedFactor, 1.0f, brainAI->GetSpeedFactor());
    if (g < -rushPlayerThreshold && player->isAlive && !player->isRaceCompleted) {
        const int32_t behindPlayer = players->CurrentPointIndex() - brainAI->GetTeleportPointDistance();
        // The car lands some points behind the player but at least one point further than it is
        // now, so it never jumps back. With the player at 200 and a distance of 15, a car at 120
        // goes to 185 and one at 190 goes to 191.
        movement.Teleport(std::max(behindPlayer, movement.CurrentPointIndex() + 1));
        movement.maxSpeedFactor = brainAI->GetSpeedRush();
    }
}

void AICarController::ScanSideBySide(const VehicleMovement& movement) {
    if (!carActorManager) return;
    Vector3 origin;
    Quaternion rotation;
    movement.GetCurrentPointTransform(origin, rotation);
    // Both positions are turned into the frame of this car's road point, so x is the sideways gap
    // and z the gap along the road even where the track bends.
    const Quaternion toRoad = Quaternion::Inverse(rotation);
    const Vector3 own = toRoad * (transform()->position() - origin);
    // Only the cars of the current race, from the last toward this one: each pair is examined once, by
    // the car with the lower id, and the player's car at the front of the list never.
    const std::vector<engine::Ref<CarActor>>& actors = carActorManager->carActors;
    const int32_t racing = std::clamp(carActorManager->activeActor, 0, static_cast<int32_t>(actors.size()));
    for (int32_t i = racing - 1; i > 0; --i) {
        CarActor* entry = actors[static_cast<size_t>(i)].Get();
        if (!entry) continue;
        // Stopping here instead of skipping relies on the list being in ascending id order.
        if (entry->id <= id) break;
        auto* other = dynamic_cast<AICarController*>(entry);
        if (!other) continue;
        const Vector3 theirs = toRoad * (other->transform()->position() - origin);
        const float dx = own.x - theirs.x;
        if (std::abs(dx) >= kSideBySideReach || std::abs(own.z - theirs.z) >= kSideBySideReach) continue;
        // A gap is added only if it points the same way as what is already gathered, so neighbours
        // on both sides do not cancel out: the side found first wins. With own x at -0.3 and the
        // other's at 0.2, dx is -0.5; this car gathers -0.5 and the other +0.5, which sends them
        // opposite ways.
        if ((dx < 0.0f && avoidOtherVehicleDistance >= 0.0f) || (dx > 0.0f && avoidOtherVehicleDistance <= 0.0f))
            avoidOtherVehicleDistance += dx;
        float& their = other->avoidOtherVehicleDistance;
        if ((dx < 0.0f && their >= 0.0f) || (dx > 0.0f && their <= 0.0f)) their -= dx;
    }
}

void AICarController::EaseLateral(VehicleMovement& movement) {
    if (lateralOffsetSpeed == 0.0f &&
        std::abs(lateralOffsetNormalizedCurrent - lateralOffsetNormalizedTarget) <= kLateralSettled)
        return;
    // The speed is the largest change per call, not per second, since no time step is multiplied
    // in. MoveTowards stops at the target without overshooting.
    lateralOffsetNormalizedCurrent =
        Mathf::MoveTowards(lateralOffsetNormalizedCurrent, lateralOffsetNormalizedTarget, lateralOffsetSpeed);
    movement.SetTargetLateralOffsetNormalized(lateralOffsetNormalizedCurrent);
}

}  // namespace race
