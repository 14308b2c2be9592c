/*
 * Builds the scene that tests of the player's car start from and gives them handles to its parts.
 * SetUp takes the car from CarRig, adds the movement, modules and camera and links them inside one
 * engine build, then installs scripted input, runs a frame and initialises the controller. After
 * that a test calls BindTrack for road points or BuildRoad for a surface to touch, and Drive to
 * let the car be controlled. The parts share one movement, one body control and one cue channel,
 * so a change made through one of them is seen by the others.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "platform/layers/LayerTable.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Modules/NitroModule.h"
#include "race/Modules/ShieldModule.h"
#include "race/Movement/PlayerMovement.h"
#include "race/Player/PlayerCarController.h"
#include "race/support/CarRig.h"
#include "race/support/FixtureTrack.h"

// The assembled test car driven by the player's driver, with its movement, both modules on their displays
// under the car, the camera rig (camera with motion blur) and the time-scale channel; scripted input,
// physics steps of 0.02 s. The car floats without gravity and is bound to no track until BindTrack.
class PlayerCarRig : public CarRig {
protected:
    static constexpr float kRoadTop = 0.3f;  // height of the road surface, when there is one

    void SetUp() override {
        // A failed load ends SetUp here and the test body is skipped. The table is loaded before
        // objects are created, as BuildRoad later looks up a layer by name.
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
        CarRig::SetUp();
        constructor->Construct(1, true);
        rigid->SetUseGravity(false);
        timeScaleChannel = engine::AssetDatabase::Create<core::FloatEventChannelSO>("TimeScaleChange");
        // The listener captures the fixture, so scales land in timeScales in the order they were
        // raised.
        timeScaleChannel->OnEventRaised.Add([this](float scale) { timeScales.push_back(scale); });
        // The components are created and cross-linked between BeginBuild and EndBuild. A new part
        // with references to set belongs inside this pair too.
        engine::Engine::BeginBuild();
        // The follow script sits on the parent and the camera on its child, so the camera also
        // moves with whatever the script does to the rig object.
        engine::GameObject* rigObject = engine::GameObject::Create("CameraRig");
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera", rigObject->transform());
        camera = cameraObject->AddComponent<engine::Camera>();
        blur = cameraObject->AddComponent<engine::MotionBlur>();
        rig = rigObject->AddComponent<race::CameraFollowTarget>();
        rig->mainCamera = camera;
        movement = car->AddComponent<race::PlayerMovement>();
        movement->vehicleBodyControl = control;
        movement->targetBody = rigid;
        movement->m_FastMotionBlur = blur;
        cueChannel = engine::AssetDatabase::Create<core::AudioCueEventChannelSO>("SFXAudioCueChannel");
        nitro = engine::GameObject::Create("NitroDisplay", car->transform())->AddComponent<race::NitroModule>();
        barMaterial = engine::AssetDatabase::Create<engine::Material>("NitroBar");
        auto* bar = engine::GameObject::Create("Bar", nitro->transform())->AddComponent<engine::MeshRenderer>();
        bar->SetSharedMaterial(barMaterial);
        nitro->m_Progress = bar;
        nitro->m_TxtProgress = engine::GameObject::Create("Countdown", nitro->transform())->AddComponent<engine::Text>();
        nitro->m_AudioUseNitro.m_AudioCueEventChannel = cueChannel;
        nitro->m_VehicleBodyControl = control;
        nitro->m_VehicleMovement = movement;
        nitro->m_CameraFollowTarget = rig;
        shield = engine::GameObject::Create("ShieldDisplay", car->transform())->AddComponent<race::ShieldModule>();
        shield->m_ShieldAmount = engine::GameObject::Create("Amount", shield->transform())->AddComponent<engine::Text>();
        impact = engine::GameObject::Create("Impact", shield->transform())->AddComponent<engine::ParticleSystem>();
        // Off, so that the effect does not start by itself when the shield display is activated.
        impact->main().playOnAwake = false;
        shield->m_ShieldImpactEffect = impact;
        shield->m_UsingAudio.m_AudioCueEventChannel = cueChannel;
        shield->m_VehicleBodyControl = control;
        player = car->AddComponent<race::PlayerCarController>();
        // Both fields hold the same PlayerMovement, once as the general vehicle movement and once
        // as the player's own.
        player->vehicleMovement = movement;
        player->playerMovement = movement;
        player->vehicleBodyControl = control;
        player->cameraFollowTarget = rig;
        player->m_Nitro = nitro;
        player->m_Shield = shield;
        player->m_TimeScaleChange_Channel = timeScaleChannel;
        engine::Engine::EndBuild();
        nitro->gameObject()->SetActive(false);  // the displays show only while a boost runs
        shield->gameObject()->SetActive(false);
        engine::Time::SetFixedDeltaTime(0.02f);
        input = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(input);
        Frame();
        // Comes after the first frame, when the scene is built and the input source is in place.
        // The null argument means that the car runs without an actor manager.
        player->Initialize(nullptr);
    }
    void TearDown() override {
        // Takes the scripted source out of the global input before the base tears down, so the
        // next test does not read this one's script.
        engine::Input::SetSource(nullptr);
        CarRig::TearDown();
    }

    // A straight track (points every 2 m along +z, 8 m half width) that the car is bound to.
    void BindTrack() {
        // 51 points leave 50 gaps of 2 m, so the track is 100 m long.
        fixture_track::MakeTrack(
            fixture_track::RoadThrough(fixture_track::Straight(51), fixture_track::OnFirstLateral),
            {fixture_track::Flat(8.0f)});
        // Has to follow MakeTrack, since the reset is what binds the movement to the new track.
        movement->ResetState();
    }
    static void BuildRoad() {
        engine::GameObject* road = engine::GameObject::Create("Road");
        road->SetLayer(engine::LayerMask::NameToLayer("Road"));
        // The box is 1 m high and its centre lies half of that below kRoadTop, at -0.2, which puts
        // the top face at 0.3. Along z it spans 50 ± 60, from -10 to 110, so it reaches 10 m past
        // both ends of the BindTrack track.
        road->transform()->SetPosition({0.0f, kRoadTop - 0.5f, 50.0f});
        road->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 120.0f});
    }
    // Sets both flags, as SetUp leaves the car without them being set here.
    void Drive() const { player->isAlive = player->canControl = true; }
    // Number of the frame after the current one: 12 while frameCount is 11.
    static int64_t Next() { return engine::Time::frameCount() + 1; }

    engine::Camera* camera = nullptr;
    engine::MotionBlur* blur = nullptr;
    race::CameraFollowTarget* rig = nullptr;
    race::PlayerMovement* movement = nullptr;
    race::NitroModule* nitro = nullptr;
    engine::Material* barMaterial = nullptr;  // the nitro bar's shared material
    race::ShieldModule* shield = nullptr;
    engine::ParticleSystem* impact = nullptr;  // the shield's impact
    core::AudioCueEventChannelSO* cueChannel = nullptr;  // both modules' cues
    race::PlayerCarController* player = nullptr;
    core::FloatEventChannelSO* timeScaleChannel = nullptr;
    std::vector<float> timeScales;  // every scale the channel heard
    std::shared_ptr<engine::ScriptedInputSource> input;
};
