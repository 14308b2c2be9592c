/*
 * Adds a nitro gauge to the player's car and records what it sends out. SetUp creates the channels
 * with their listeners and the pickup templates first, wires the gauge and its window within one
 * build, and only then hands the gauge its player. Tests can then read the gauge values and cue
 * names from two vectors in the order they were raised.
 */
#pragma once

#include <string>
#include <vector>

#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/EventChannels/Channels.h"
#include "core/GameUtilities/MainThreadDispatcher.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "race/NitroChallenge/ChallengeNitro.h"
#include "race/NitroChallenge/NitroCollect.h"
#include "race/NitroChallenge/RandomNitroDataSO.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "race/support/PlayerCarRig.h"

// The player's test car with a nitro gauge: both flames under its effect root, the gauge and burn-request
// channels, a cue channel that records the cues played, the placement asset with pickup templates of both
// kinds (normal: gains 0.25 / 0.1, full: 1 / 0.5) and the pickup window on the gauge's object.
class NitroGaugeRig : public PlayerCarRig {
protected:
    void SetUp() override {
        PlayerCarRig::SetUp();
        // The dispatcher's state is static, so it is cleared before it is initialised, or
        // leftovers of an earlier test could remain.
        core::MainThreadDispatcher::ResetStatics();
        core::MainThreadDispatcher::Initialization();
        change = engine::AssetDatabase::Create<core::FloatEventChannelSO>("ChangeNitro");
        // Subscribed before the gauge exists, so values raised during set-up are recorded too. A
        // test interested only in later ones has to clear gauges first.
        change->OnEventRaised.Add([this](float value) { gauges.push_back(value); });
        click = engine::AssetDatabase::Create<core::VoidEventChannelSO>("UseNitro");
        cues = engine::AssetDatabase::Create<core::AudioCueEventChannelSO>("SfxChannel");
        // Stores the asset's name, so a full burn shows up as "BurnFull". The request must carry a
        // cue, because it is dereferenced here.
        cues->OnAudioCuePlayRequested.Add(
            [this](core::AudioCuePlayRequest& request) { played.push_back(request.cue->name()); });
        placement = engine::AssetDatabase::Create<race::RandomNitroDataSO>("RandomNitroData");
        // The pair goes unchanged into the pickup's m_Value, x = 0.25 and y = 0.1, and the last
        // argument into m_IsFull.
        placement->nitroNormalTemplate = PickupTemplate("NitroNormal", {0.25f, 0.1f}, false);
        placement->nitroFullTemplate = PickupTemplate("NitroFull", {1.0f, 0.5f}, true);

        engine::Engine::BeginBuild();
        engine::GameObject* root = engine::GameObject::Create("ChallengeNitro");
        gauge = root->AddComponent<race::ChallengeNitro>();
        window = root->AddComponent<race::GenerateItemOnRoadSystem>();
        // The window and the gauge share one placement asset, so a change to it in a test reaches
        // both.
        window->generateData = placement;
        engine::GameObject* effect = engine::GameObject::Create("Effect", root->transform());
        half = Flame("NitroHaft", effect);
        full = Flame("NitroFull", effect);
        gauge->m_Effect = effect->transform();
        gauge->m_NitroHaft = half;
        gauge->m_NitroFull = full;
        gauge->randomNitroData = placement;
        gauge->generateNitro = window;
        gauge->m_ChangeNitro = change;
        gauge->m_OnClick = click;
        // The four names differ, so played tells burning from collecting and full from half.
        gauge->m_AudioNitroFull = Cue("BurnFull");
        gauge->m_AudioNitroHalf = Cue("BurnHalf");
        gauge->m_AudioCollectNitroFull = Cue("CollectFull");
        gauge->m_AudioCollectNitroHalf = Cue("CollectHalf");
        engine::Engine::EndBuild();
        // Comes after EndBuild, when all the gauge's references are in place, and after the base
        // SetUp that provides the player.
        gauge->SetUp(player);
    }
    void TearDown() override {
        // The base rig is torn down while the dispatcher's statics are still in place; they are
        // reset last so nothing carries over to the next test.
        PlayerCarRig::TearDown();
        core::MainThreadDispatcher::ResetStatics();
    }

    // A flame that plays nothing until started.
    static engine::ParticleSystem* Flame(const char* name, engine::GameObject* parent) {
        auto* flame =
            engine::GameObject::Create(name, parent->transform())->AddComponent<engine::ParticleSystem>();
        flame->main().playOnAwake = false;
        return flame;
    }
    // Each call creates a new cue asset on the shared channel. Call it only after cues is created,
    // or the cue would hold a null channel.
    core::AudioCueProperties Cue(const char* name) const {
        core::AudioCueProperties cue;
        cue.m_AudioCue = engine::AssetDatabase::Create<core::AudioCueSingleSO>(name);
        cue.m_AudioCueEventChannel = cues;
        return cue;
    }
    static engine::Prefab PickupTemplate(const std::string& name, engine::Vector2 gains, bool isFull) {
        // The gains and the flag are captured by value, so the prefab can be instantiated long
        // after this function returns.
        return engine::Prefab{name, [gains, isFull](engine::GameObject& root) {
                                  auto* pickup = root.AddComponent<race::NitroCollect>();
                                  pickup->m_Value = gains;
                                  pickup->m_IsFull = isFull;
                                  // The lasting effect and the collect burst are separate
                                  // children, so one can be shown without the other.
                                  pickup->m_Effect = engine::GameObject::Create("Effect", root.transform());
                                  pickup->m_CollectEffect =
                                      engine::GameObject::Create("Burst", root.transform());
                                  // As a trigger the sphere detects the car's overlap instead of
                                  // blocking it.
                                  root.AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
                              }};
    }

    core::FloatEventChannelSO* change = nullptr;
    core::VoidEventChannelSO* click = nullptr;
    core::AudioCueEventChannelSO* cues = nullptr;
    race::RandomNitroDataSO* placement = nullptr;
    race::ChallengeNitro* gauge = nullptr;
    race::GenerateItemOnRoadSystem* window = nullptr;
    // The same two flames the gauge holds, kept here so a test can check which one is playing.
    engine::ParticleSystem* half = nullptr;
    engine::ParticleSystem* full = nullptr;
    std::vector<float> gauges;        // every value the gauge channel carried
    std::vector<std::string> played;  // the cues played, in order
};
