/*
 * Builds one drivable car and the assets its constructor needs, so that a test starts from a fully
 * wired object. SetUp makes the meshes and the mixer first, then assembles the car, its wheels and
 * the constructor within one engine build. BodyTemplate supplies a recipe, not a body: its
 * callback runs when the prefab is instantiated, and then reads the meshes and mixer from the
 * fixture. Body() gives access to whatever body the control holds at that moment.
 */
#pragma once

#include <array>

#include "engine/audio/AudioMixer.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "race/Vehicle/VehicleConstructor.h"
#include "race/Vehicle/WheelSuspension.h"
#include "race/VehicleEffects/EngineSoundEffect.h"
#include "support/EngineFixture.h"

// A 1000 kg car on four wheels with a constructor whose body template has two mesh containers per level
// (three levels of anchors), an engine sound, an explosion, a shield, a road collider, LOD parts and an LED
// anchor.
class CarRig : public EngineFixture {
protected:
    static constexpr float kWheelRadius = 0.35f;

    void SetUp() override {
        EngineFixture::SetUp();
        // Slot level - 1 holds the mesh of a level. The heights are 0.6, 0.7 and 0.8 for levels 1
        // to 3, so the size alone tells which level a body shows.
        for (int level = 1; level <= 3; ++level)
            meshes[level - 1] =
                engine::Mesh::CreateBox("body_lv" + std::to_string(level), {1.8f, 0.5f + 0.1f * level, 4.0f});
        // Height and depth are 0.7, twice kWheelRadius, so the drawn wheel matches the collider.
        // Change both together.
        wheelMesh = engine::Mesh::CreateBox("wheel", {0.3f, 0.7f, 0.7f});
        mixer = engine::AssetDatabase::Create<engine::AudioMixer>("Mixer");
        // The group names come from the sound effect's own constants, so the mixer and the effect
        // can't drift apart.
        mixer->AddGroup(race::EngineSoundEffect::kPlayerGroup);
        mixer->AddGroup(race::EngineSoundEffect::kAiGroup);
        // Everything up to EndBuild belongs to one build, so the references between control,
        // suspensions and constructor are all set before it closes.
        engine::Engine::BeginBuild();
        car = engine::GameObject::Create("Car");
        car->transform()->SetPosition({0.0f, 0.6f, 0.0f});
        rigid = car->AddComponent<engine::Rigidbody>();
        rigid->SetMass(1000.0f);
        control = car->AddComponent<race::VehicleBodyControl>();
        // One index names the same wheel in control->wheelSuspensions and in wheels, so a test can
        // go from one to the other. The wheels are given no position here.
        for (size_t i = 0; i < 4; ++i) {
            engine::GameObject* w = engine::GameObject::Create("Wheel" + std::to_string(i), car->transform());
            auto* collider = w->AddComponent<engine::WheelCollider>();
            collider->SetRadius(kWheelRadius);
            engine::GameObject* model = engine::GameObject::Create("Model", w->transform());
            auto* suspension = w->AddComponent<race::WheelSuspension>();
            suspension->wheelCollider = collider;
            suspension->wheelModel = model;
            suspension->meshFilter = model->AddComponent<engine::MeshFilter>();
            suspension->meshRender = model->AddComponent<engine::MeshRenderer>();
            control->wheelSuspensions[i] = suspension;
            wheels[i] = collider;
        }
        // Wheels 0 and 1 are the turning pair; 2 and 3 are left out of it.
        control->turnWheel = {wheels[0], wheels[1]};
        constructor = car->AddComponent<race::VehicleConstructor>();
        constructor->vehicleBodyControl = control;
        // This only stores the recipe. The callback does not run on this line, so bodiesBuilt
        // stays unchanged by it.
        constructor->bodyTemplate = BodyTemplate();
        constructor->meshWheel = wheelMesh;
        // The callback is empty, so an LED instance is a bare object with nothing added to it.
        constructor->ledTemplate = engine::Prefab{"Led", [](engine::GameObject&) {}};
        constructor->ledScale = {1.2f, 1.0f, 1.2f};
        engine::Engine::EndBuild();
    }

    // Anchors per level, 0.1 below the body: the front pair moves forward by 0.1 per level, the back pair
    // backward.
    static engine::Vector3 FrontAnchor(int level) {
        // Level 1 gives z = 1.4, level 2 gives 1.5 and level 3 gives 1.6.
        return {0.8f, -0.1f, 1.3f + 0.1f * static_cast<float>(level)};
    }
    static engine::Vector3 BackAnchor(int level) {
        // Mirrors the front anchor, so the distance between the axles grows by 0.2 per level: 2.8,
        // 3.0, then 3.2.
        return {0.8f, -0.1f, -1.3f - 0.1f * static_cast<float>(level)};
    }
    // Added to the anchors' -0.1, this puts them at -0.05 in the car's space.
    static constexpr float kBodyHeight = 0.05f;  // the body's local height on the car

    engine::Prefab BodyTemplate() {
        // Captures the fixture by pointer, so the prefab must not be instantiated once the fixture
        // is gone.
        return engine::Prefab{"Body", [this](engine::GameObject& root) {
                                  root.transform()->SetLocalPosition({0.0f, kBodyHeight, 0.0f});
                                  auto* body = root.AddComponent<race::VehicleBody>();
                                  auto child = [&root](const char* name) {
                                      return engine::GameObject::Create(name, root.transform());
                                  };
                                  // Each container carries all three level meshes but the anchors
                                  // of a single level: container 0 has those of level 1, container
                                  // 2 those of level 3. An anchor therefore depends on the
                                  // container's index, a mesh on the chosen level field.
                                  for (int container = 0; container < 3; ++container) {
                                      engine::GameObject* part = child("Mesh");
                                      race::MeshContainer entry;
                                      entry.mesh = part->AddComponent<engine::MeshRenderer>();
                                      entry.meshFilter = part->AddComponent<engine::MeshFilter>();
                                      entry.meshLevel1 = meshes[0];
                                      entry.meshLevel2 = meshes[1];
                                      entry.meshLevel3 = meshes[2];
                                      entry.forwardWheel = FrontAnchor(container + 1);
                                      entry.backWheel = BackAnchor(container + 1);
                                      // The vector takes a copy, so every field of entry has to be
                                      // filled before this line.
                                      body->meshRenderers.push_back(entry);
                                  }
                                  body->forwardWheel = child("FrontAnchor")->transform();
                                  body->backWheel = child("BackAnchor")->transform();
                                  // Only the back anchor is scaled, which makes front and back
                                  // distinguishable by scale as well as by position.
                                  body->backWheel->SetLocalScale({1.1f, 1.1f, 1.1f});
                                  body->centerOfMass = child("CenterOfMass")->transform();
                                  // Off the body's origin in both height and length, so a centre
                                  // of mass left at the origin gives different numbers.
                                  body->centerOfMass->SetLocalPosition({0.0f, 0.2f, 0.1f});
                                  engine::GameObject* road = child("Collider_Road");
                                  road->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 0.4f, 4.0f});
                                  // The box is 0.4 high, so raising it by 0.4 makes it span 0.2 to
                                  // 0.6 above the body's origin.
                                  road->transform()->SetLocalPosition({0.0f, 0.4f, 0.0f});
                                  road->SetLayer(8);
                                  road->SetTag("Car");
                                  body->Collider_Road = road;
                                  body->TriggerShield = child("TriggerShield");
                                  body->Shadow = child("Shadow");
                                  body->Light = child("Light");
                                  body->Effect = child("Effect");
                                  body->ledPosition = child("LedPosition")->transform();
                                  engine::GameObject* explosion = child("Explosion");
                                  auto* particles = explosion->AddComponent<engine::ParticleSystem>();
                                  // Together with the inactive object below, this keeps the
                                  // explosion silent when a body appears: it has to be activated
                                  // and then played.
                                  particles->main().playOnAwake = false;
                                  explosion->SetActive(false);
                                  body->particleExplosion = particles;
                                  auto* sound = root.AddComponent<race::EngineSoundEffect>();
                                  sound->audioMixer = mixer;
                                  // Walks over the addresses of the four fields, giving each its
                                  // own child and source. The children share one name, so tell the
                                  // layers apart through the fields, not by a lookup by name.
                                  for (engine::Ref<engine::AudioSource>* source :
                                       {&sound->idleAudioSource, &sound->lowAudioSource,
                                        &sound->mediumAudioSource, &sound->highAudioSource})
                                      *source = child("EngineLayer")->AddComponent<engine::AudioSource>();
                                  body->engineSound = sound;
                                  // Runs once per instantiation, after the body is fully wired, so
                                  // two builds give 2.
                                  ++bodiesBuilt;
                              }};
    }

    // Reads the control's reference on each call instead of keeping a pointer, so a replaced body
    // is picked up.
    race::VehicleBody* Body() const { return control->body.Get(); }

    std::array<engine::Mesh*, 3> meshes{};
    engine::Mesh* wheelMesh = nullptr;
    engine::AudioMixer* mixer = nullptr;
    engine::GameObject* car = nullptr;
    engine::Rigidbody* rigid = nullptr;
    race::VehicleBodyControl* control = nullptr;
    race::VehicleConstructor* constructor = nullptr;
    std::array<engine::WheelCollider*, 4> wheels{};
    int bodiesBuilt = 0;
};
