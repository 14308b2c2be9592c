#pragma once

#include "DesktopFixture.h"
#include "app/Bootstrap.h"
#include "app/Scenes.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/math/Random.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/adnetwork_b/AdmobClient.h"

// The whole game booted in the window on the platform fakes, its first scene loading. The game's date runs
// on the manual clock from a fixed morning and its draws from a fixed seed, so every run plays the same.
class GameDesktopFixture : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Random::InitState(2026);
        const engine::DateTime start = *engine::DateTime::FromFields(2026, 3, 2, 9, 0, 0);
        engine::DateTime::SetUtcNowSource([start] { return start.AddSeconds(engine::Engine::Manual()->Now()); });
        platform::MaxClient::InstallFake();
        platform::AdmobClient::InstallFake();
        app::RegisterGame();
        engine::StartupHooks::Run(engine::StartupStage::BeforeAnySceneLoad);
        engine::StartupHooks::Run(engine::StartupStage::BeforeFirstSceneLoad);
        engine::SceneManager::LoadScene(app::FirstSceneName(), engine::LoadSceneMode::Single);
    }
    void TearDown() override {
        engine::Addressables::Catalog().Clear();
        engine::Resources::ClearLoaders();
        engine::StartupHooks::Clear();
        DesktopFixture::TearDown();
    }
};
