#pragma once

#include <string>

#include "app/Bootstrap.h"
#include "app/Scenes.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "platform/adnetwork_a/FakeMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/adnetwork_b/AdmobClient.h"
#include "support/EngineFixture.h"

// The game registered as Boot registers it, on the platform fakes and a manual clock.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        maxClient = &platform::MaxClient::InstallFake();
        platform::AdmobClient::InstallFake();
        app::RegisterGame();
    }
    void TearDown() override {
        engine::Addressables::Catalog().Clear();
        engine::Resources::ClearLoaders();
        engine::StartupHooks::Clear();
        EngineFixture::TearDown();
    }
    // Runs the start-up hooks and loads the first scene.
    static void Start() {
        engine::StartupHooks::Run(engine::StartupStage::BeforeAnySceneLoad);
        engine::StartupHooks::Run(engine::StartupStage::BeforeFirstSceneLoad);
        engine::SceneManager::LoadScene(app::FirstSceneName(), engine::LoadSceneMode::Single);
    }
    // Starts the game and runs frames until the race scene is the active one: the name of the scene reached.
    static std::string StartIntoRaceScene() {
        Start();
        for (int i = 0; i < 1000 && engine::SceneManager::GetActiveScene().name() != app::kRaceScene; ++i)
            Frame();
        return engine::SceneManager::GetActiveScene().name();
    }

    platform::FakeMaxClient* maxClient = nullptr;  // network A, which serves the banner
};
