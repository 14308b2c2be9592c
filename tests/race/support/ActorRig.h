#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Movement/AIMovement.h"
#include "race/Player/PlayerCarController.h"

// The player's motion in place of the player driver's: no AI nitro.
class PlayerLikeMovement final : public race::VehicleMovement {
public:
    void ResetRoadStage() override {}
    void OnTop1() override {}
    void OnRaceCompleted() override {}
    void UpdatePhysics() override {}
};

// An actor that only counts its race starts.
class CountingActor final : public race::CarActor {
public:
    void Initialize(race::CarActorManager* manager) override { carActorManager = manager; }
    void StartRace() override { ++starts; }
    void OnHitObstacle(engine::Object*) override {}
    void OnDie() override {}
    void OnRespawn() override {}

    int starts = 0;  // StartRace calls
};

// Eight actors on movements of their own under one actor manager, the player's driver first (its time
// never slows); the test sets their distances travelled.
struct ActorRig {
    static constexpr size_t kCount = 8;

    void Build() {
        engine::Engine::BeginBuild();
        engine::GameObject* root = engine::GameObject::Create("CarActorManager");
        manager = root->AddComponent<race::CarActorManager>();
        for (size_t i = 0; i < kCount; ++i) {
            engine::GameObject* car = engine::GameObject::Create("Car" + std::to_string(i));
            race::VehicleMovement* movement = nullptr;
            if (i == 0) {
                movement = player = car->AddComponent<PlayerLikeMovement>();
                actors[i] = driver = car->AddComponent<race::PlayerCarController>();
                driver->m_TimeStartPause = std::numeric_limits<float>::infinity();
            } else {
                movement = movements[i] = car->AddComponent<race::AIMovement>();
                actors[i] = counting[i] = car->AddComponent<CountingActor>();
            }
            actors[i]->vehicleMovement = movement;
            actors[i]->isPlayer = i == 0;
            actors[i]->isAlive = true;
            manager->carActors.emplace_back(actors[i]);
        }
        engine::Engine::EndBuild();
    }
    void SetDistance(size_t index, float metres) {
        actors[index]->vehicleMovement->VehicleStartDistanceTraveled(metres);
    }

    race::CarActorManager* manager = nullptr;
    std::array<race::CarActor*, kCount> actors{};
    race::PlayerCarController* driver = nullptr;        // actor 0
    std::array<CountingActor*, kCount> counting{};      // the computer cars (none at 0)
    PlayerLikeMovement* player = nullptr;               // actor 0's movement
    std::array<race::AIMovement*, kCount> movements{};  // the computer cars' movements (none at 0)
};
