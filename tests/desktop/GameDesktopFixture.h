#pragma once

#include "DesktopFixture.h"
#include "app/Bootstrap.h"
#include "app/Scenes.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/adnetwork_b/AdmobClient.h"

// The whole game booted in the window on the platform fakes, its first scene loading.
class GameDesktopFixture : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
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
