/*
 * Checks the template of the default mode's logic from both ends. One test registers the assets,
 * instantiates the template through the catalog and follows the references on the resulting
 * component; the game data must exist before that. The other feeds the settings reader a damaged
 * file directly and needs no assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/race/GameModeAssets.h"
#include "app/race/NormalLogicTemplate.h"
#include "app/state/GameStateAssets.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Logic/Normal/NormalGamePlayLogic.h"
#include "race/Progress/GameProgressData.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "support/EngineFixture.h"
#include "support/TempPath.h"

using race::LevelCompletedStep;

namespace {

class NormalLogicTemplateTest : public EngineFixture {
protected:
    void TearDown() override {
        // The catalog is reached through a static call, so entries registered by one test would
        // still be there for the next.
        engine::Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(NormalLogicTemplateTest, TheDefaultModesLogicIsMadeOverTheGameDataWithItsStepsAndStartView) {
    // The data assets are made first, because the logic built later must point at these very
    // objects.
    app::MakeGameStateAssets();
    race::GamePlayModeManagerSO& registry = app::GameModeAssets::Register();
    // Ties the key used below to the default mode. If the registry pointed elsewhere, the rest
    // would examine a logic the default mode does not use.
    ASSERT_EQ(registry.inGameMode[static_cast<size_t>(registry.defaultIndex)].reference.RuntimeKey(),
              app::NormalLogicTemplate::kKey);
    auto made = engine::Addressables::InstantiateAsync(app::NormalLogicTemplate::kKey);
    // Instantiation is asynchronous, so a few frames run before the result is read.
    Frames(3);
    ASSERT_NE(made.Result(), nullptr);
    auto* logic = made.Result()->GetComponent<race::NormalGamePlayLogic>();
    ASSERT_NE(logic, nullptr);

    // The lists are compared in order, so two swapped steps fail just as a missing one does.
    EXPECT_EQ(logic->EndGameStep, (std::vector<LevelCompletedStep>{
                                      LevelCompletedStep::RankView, LevelCompletedStep::Gift,
                                      LevelCompletedStep::Ads, LevelCompletedStep::RewardChest,
                                      LevelCompletedStep::UpgradeView, LevelCompletedStep::CheckKey}));
    EXPECT_TRUE(logic->m_CameraToStartPosition == engine::Vector3(0.0f, 5.5f, -36.0f));
    EXPECT_TRUE(logic->m_CameraToStartRotation == engine::Vector3(12.0f, 0.0f, 0.0f));
    ASSERT_NE(logic->m_First, nullptr);
    EXPECT_EQ(logic->m_First->ActiveCar, 1);
    EXPECT_FLOAT_EQ(logic->m_First->RatioActiveAIAcceleration, 0.6f);
    EXPECT_TRUE(logic->m_First->ProgressAIAcceleration == engine::Vector2(0.7f, 0.8f));
    // These compare addresses: the logic must share the registered asset, and an equal copy would
    // fail. The four references after them are checked for presence only.
    EXPECT_EQ(logic->m_GamePlayData, engine::AssetDatabase::FindFirst<state::GamePlayDataSO>());
    EXPECT_EQ(logic->m_LevelCollection, engine::AssetDatabase::FindFirst<state::LevelCollectionSO>());
    EXPECT_EQ(logic->m_EconomicData, engine::AssetDatabase::FindFirst<state::EconomicDataSO>());
    EXPECT_NE(logic->m_LevelDifficulty, nullptr);
    EXPECT_NE(logic->m_GameInfoData, nullptr);
    EXPECT_NE(logic->featureData, nullptr);
    EXPECT_NE(logic->_playerVehicle, nullptr);
}

TEST_F(NormalLogicTemplateTest, AnUnknownStepOrAMisshapenOffsetIsLoggedAndSkipped) {
    const std::filesystem::path file = ProcessTempPath("racer-normal-logic.json");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before it is read. The position has two numbers instead of three, and the middle step is
    // unknown.
    std::ofstream(file) << R"({"m_CameraToStartPosition": [1, 2], "m_CameraToStartRotation": [5, 0, 0],
                               "EndGameStep": ["RankView", "Lottery", "Ads"]})";
    engine::ScopedLogCapture log;
    const app::NormalLogicTemplate::Settings settings = app::NormalLogicTemplate::Read(file);
    // Removed before the checks, which work on the settings already read.
    std::filesystem::remove(file);
    // Three names go in and two come out in their old order: the unknown one is dropped without
    // ending the list.
    EXPECT_EQ(settings.steps,
              (std::vector<LevelCompletedStep>{LevelCompletedStep::RankView, LevelCompletedStep::Ads}));
    // The misshapen offset is dropped as a whole and stays zero, not partly filled as 1, 2, 0. The
    // rotation after it is still read.
    EXPECT_TRUE(settings.cameraToStartPosition == engine::Vector3::zero());
    EXPECT_TRUE(settings.cameraToStartRotation == engine::Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_TRUE(log->ContainsText("the end-of-race step 'Lottery', skipped"));
    EXPECT_TRUE(log->ContainsText("'m_CameraToStartPosition' is no [x, y, z], skipped"));
}

}  // namespace
