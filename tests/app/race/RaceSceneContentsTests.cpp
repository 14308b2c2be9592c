#include <gtest/gtest.h>

#include <functional>

#include "app/Bootstrap.h"
#include "app/Scenes.h"
#include "app/race/RaceSceneContents.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/adnetwork_b/AdmobClient.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"
#include "race/Pause/PauseCanvasController.h"
#include "race/Progress/GameProgressManager.h"
#include "state/Seams/GamePlayManagerHook.h"
#include "support/EngineFixture.h"

namespace {

// The game as Boot registers it, run on the platform fakes into the race scene.
class RaceSceneContentsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::MaxClient::InstallFake();
        platform::AdmobClient::InstallFake();
        app::RegisterGame();
    }
    void TearDown() override {
        engine::Addressables::Catalog().Clear();
        engine::Resources::ClearLoaders();
        engine::StartupHooks::Clear();
        EngineFixture::TearDown();
    }
    static bool ReachRaceScene() {
        engine::StartupHooks::Run(engine::StartupStage::BeforeAnySceneLoad);
        engine::StartupHooks::Run(engine::StartupStage::BeforeFirstSceneLoad);
        engine::SceneManager::LoadScene(app::FirstSceneName(), engine::LoadSceneMode::Single);
        for (int i = 0; i < 1000; ++i) {
            if (engine::SceneManager::GetActiveScene().name() == app::kRaceScene) return true;
            Frame();
        }
        return false;
    }
};

TEST_F(RaceSceneContentsTest, TheRaceSceneRunsItsDirectorOverTheWiredScene) {
    engine::ScopedLogCapture log;
    ASSERT_TRUE(ReachRaceScene());
    Frames(5);

    auto* director = engine::GameObject::FindObjectOfType<race::GamePlayManager>();
    ASSERT_NE(director, nullptr);
    auto* channel = engine::AssetDatabase::Find<race::GamePlayManagerEventChannelSO>(
        app::RaceSceneContents::kDirectorChannel);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->RaiseEvent(), director);
    EXPECT_EQ(state::GamePlayManagerHook::Get(), director);

    engine::Camera* camera = director->MainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(director->MotionBlurEffect(), camera->gameObject()->GetComponent<engine::MotionBlur>());
    EXPECT_FALSE(director->MotionBlurEffect()->enabled()) << "off while the first level loads";
    EXPECT_NE(director->carPlaceInfoManager.Get(), nullptr);
    EXPECT_NE(director->_pauseCanvas.Get(), nullptr);
    EXPECT_FALSE(director->progressManager->enabled()) << "until a race starts";

    // No mode has a logic template in this build: the loading ends and the home screen is asked for.
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error, "No mode logic could be loaded: the race level is not built."));
    EXPECT_FALSE(director->m_IsLoadingLevel);
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error, "Invalid key 'Flow/MainMenuElement': no such keyed asset."));
}

}  // namespace
