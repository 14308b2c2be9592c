#pragma once

#include <deque>
#include <string>

#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "race/Track/LevelRoadMap.h"
#include "race/support/TestActors.h"
#include "support/EngineFixture.h"

// A level root with its main camera (motion blur on), and cars the track triggers react to: a rigid body
// without gravity, its body collider tagged "Car" and a race actor under control.
class TriggerRig : public EngineFixture {
protected:
    struct Car {
        engine::GameObject* root = nullptr;
        engine::Rigidbody* body = nullptr;
        engine::BoxCollider* shell = nullptr;     // the body collider
        test_actors::TestActor* actor = nullptr;  // none for a body without an actor
        test_actors::PlainMovement* movement = nullptr;
        int finishes = 0;  // times its race completed
    };

    void SetUp() override {
        EngineFixture::SetUp();
        level = engine::GameObject::Create("Level");
        map = level->AddComponent<race::LevelRoadMap>();
        engine::GameObject* view = engine::GameObject::Create("MainCamera");
        view->SetTag("MainCamera");
        view->transform()->SetPosition({0.0f, 3.0f, -8.0f});
        camera = view->AddComponent<engine::Camera>();
        blur = view->AddComponent<engine::MotionBlur>();
        map->Initialization(camera);
    }

    // A car at the origin; call Frame() before handing its collider to a trigger, so that the physics
    // world has joined the collider to the body.
    Car& AddCar(const std::string& name, bool player, bool withActor = true) {
        Car& car = cars.emplace_back();
        car.root = engine::GameObject::Create(name);
        car.body = car.root->AddComponent<engine::Rigidbody>();
        car.body->SetUseGravity(false);
        engine::GameObject* shell = engine::GameObject::Create("Collider_Road", car.root->transform());
        shell->SetTag("Car");
        car.shell = shell->AddComponent<engine::BoxCollider>();
        car.shell->SetSize({1.8f, 0.6f, 4.0f});
        if (!withActor) return car;
        car.movement = car.root->AddComponent<test_actors::PlainMovement>();
        car.actor = car.root->AddComponent<test_actors::TestActor>();
        car.actor->vehicleMovement = car.movement;
        car.actor->isPlayer = player;
        car.actor->isAlive = car.actor->canControl = true;
        car.actor->OnRaceComplete.Add([&car](race::CarActor*) { ++car.finishes; });
        return car;
    }

    // A cue channel that counts the plays asked of it.
    core::AudioCueEventChannelSO& CountingChannel(int& plays) {
        auto* channel = engine::AssetDatabase::Create<core::AudioCueEventChannelSO>("TestCueChannel");
        channel->OnAudioCuePlayRequested.Add([&plays](core::AudioCuePlayRequest&) { ++plays; });
        return *channel;
    }

    engine::GameObject* level = nullptr;  // the level root
    race::LevelRoadMap* map = nullptr;
    engine::Camera* camera = nullptr;  // the level's main camera
    engine::MotionBlur* blur = nullptr;
    std::deque<Car> cars;  // stable addresses for the finish counters
};
