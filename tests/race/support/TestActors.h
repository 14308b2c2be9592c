#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Movement/VehicleMovement.h"

// Stand-in drivers: the actor's operations with what a driver does at the least, and a record of it.
namespace test_actors {

// A race car's movement that is not a computer driver's (the player's stands in for it).
class PlainMovement final : public race::VehicleMovement {
public:
    void ResetRoadStage() override {}
    void OnTop1() override { ++topCalls; }
    void OnRaceCompleted() override {}
    void UpdatePhysics() override {}

    int topCalls = 0;  // times the car took first place
};

class TestActor final : public race::CarActor {
public:
    void Initialize(race::CarActorManager* manager) override {
        carActorManager = manager;
        calls.push_back("Initialize");
    }
    void StartRace() override { OnStartRace(); }
    void OnHitObstacle(engine::Object* obstacle) override {
        hitBy = obstacle;
        Die(true);
    }
    void OnDie() override {
        calls.push_back("OnDie");
        Respawn(respawnDelay);
    }
    void ResetState() override {
        resetPosition = transform()->localPosition();
        resetRotation = transform()->localRotation();
        resetStep = engine::Engine::FixedStepCount();
        calls.push_back("ResetState");
        CarActor::ResetState();
    }
    void OnRespawn() override {
        isAlive = true;
        respawnStep = engine::Engine::FixedStepCount();
        calls.push_back("OnRespawn");
    }

    float respawnDelay = 1.0f;       // seconds from a death to the respawn
    engine::Object* hitBy = nullptr;  // the obstacle of the last hit
    std::vector<std::string> calls;  // the operations the base called, in order
    engine::Vector3 resetPosition;   // the car's pose when it was reset
    engine::Quaternion resetRotation;
    int64_t resetStep = -1;    // fixed step of the last reset
    int64_t respawnStep = -1;  // fixed step of the last respawn
};

}  // namespace test_actors
