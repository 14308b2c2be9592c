/*
 * Builds the street-racing logic and its three screens from their registered templates and checks
 * that the references between their parts are filled in. No race is played: the tests instantiate
 * by key, step a few frames and inspect fields. Logic and screens meet on event channels looked up
 * by name, so what matters is that both sides hold the same channel object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/race/GameModeAssets.h"
#include "app/race/StreetLogicTemplate.h"
#include "app/race/StreetScreenTemplates.h"
#include "app/state/GameStateAssets.h"
#include "core/EventChannels/Channels.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Logic/Street/StreetRacingGamePlayLogic.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "race/Street/CarHeartManager.h"
#include "race/Street/CarHeartUI.h"
#include "race/Street/GenerateCashData.h"
#include "race/Street/StreetRacingEffects.h"
#include "race/Street/StreetRacingTimeManager.h"
#include "race/StreetScreens/MainMenuStreetRacingUIHandle.h"
#include "race/StreetScreens/PopupTutorialStreetRacingUIHandle.h"
#include "race/StreetScreens/StreetRacingLevelCompletedUIHandle.h"
#include "race/StreetScreens/StreetRacingUIGamePlay.h"
#include "race/StreetTraffic/StreetRacingAIManager.h"
#include "state/Finance/IIncreaseCash.h"
#include "state/StreetRacing/IStreetRacingCompleted.h"
#include "state/StreetRacing/StreetRacingDataSO.h"
#include "support/EngineFixture.h"

using app::StreetLogicTemplate;
using race::LevelCompletedStep;

namespace {

// Each test starts with fresh state assets and a newly registered set of modes. The state assets
// are made before the modes are registered.
class StreetTemplatesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        app::MakeGameStateAssets();
        registry = &app::GameModeAssets::Register();
    }
    void TearDown() override {
        // Emptied before the engine is torn down, because the catalogue is shared and its entries
        // would otherwise still be there for the next test.
        engine::Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
    engine::GameObject* Make(const char* key) {
        // The request finishes over the following frames, so its result is read only after three
        // of them. The callers check it for null.
        auto made = engine::Addressables::InstantiateAsync(key);
        Frames(3);
        return made.Result();
    }
    race::GamePlayModeManagerSO* registry = nullptr;
};

}  // namespace

TEST_F(StreetTemplatesTest, TheStreetLogicIsMadeFromItsContentWithItsPartsOnTheScreensChannels) {
    engine::GameObject* root = Make(StreetLogicTemplate::kKey);
    ASSERT_NE(root, nullptr);
    auto* logic = root->GetComponent<race::StreetRacingGamePlayLogic>();
    ASSERT_NE(logic, nullptr);
    // The order counts as well as the contents: comparing vectors fails if the same three steps
    // come in another sequence.
    EXPECT_EQ(logic->EndGameStep, (std::vector<LevelCompletedStep>{LevelCompletedStep::RankView, LevelCompletedStep::Ads,
                                                                    LevelCompletedStep::UpgradeView}));
    // Compared by pointer, so the logic must use the one shared data asset and not a copy with
    // equal values.
    EXPECT_EQ(logic->streetRacingData, engine::AssetDatabase::FindFirst<state::StreetRacingDataSO>());
    ASSERT_TRUE(logic->timeManager && logic->heartManager && logic->effectManager && logic->aiManager &&
                logic->generateCash);
    EXPECT_FLOAT_EQ(logic->timeManager->_timeExtra, 15.0f);
    EXPECT_EQ(logic->effectManager->impactLength, StreetLogicTemplate::kImpactRing);
    // Hearts and time can both end the race, so both must raise the very channel the logic holds.
    EXPECT_EQ(logic->heartManager->onEndGameChannel, logic->onClickEndGameChannel);
    EXPECT_EQ(logic->timeManager->onEndGameChannel, logic->onClickEndGameChannel);
    // Reviving after lost hearts and after lost time must stay apart. With one shared channel, a
    // revive meant for one of them would reach the other too.
    EXPECT_NE(logic->heartManager->onReviveChannel, logic->timeManager->_onClick_Revive_Channel);
    EXPECT_TRUE(static_cast<bool>(logic->aiManager->aiTemplate));

    // A layout per street level with three or more shapes to choose from.
    const race::GenerateCashData* cash = logic->generateCashData;
    ASSERT_NE(cash, nullptr);
    // The generator must read the same data asset the logic exposes, or the layouts checked below
    // would not be the ones it places.
    EXPECT_EQ(logic->generateCash->generateData, cash);
    EXPECT_GE(cash->generateData.size(), 3u);
    EXPECT_GE(cash->generateShapes.size(), 3u);
    for (const race::GenerateCashLevelData& level : cash->generateData)
        EXPECT_EQ(level.shapeRate.size() >= 3, true);
    EXPECT_TRUE(static_cast<bool>(cash->cashTemplate));
}

TEST_F(StreetTemplatesTest, TheStreetScreensAreWiredToTheLogicsChannels) {
    // The screens have a registration of their own, which must run before their keys can be
    // instantiated.
    app::StreetScreenTemplates::Register();
    engine::GameObject* street = Make(app::StreetScreenTemplates::kStreetScreen);
    ASSERT_NE(street, nullptr);
    auto* screen = street->GetComponent<race::MainMenuStreetRacingUIHandle>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_currentChallenge && screen->_UIGamePlay && screen->shieldButton && screen->_miniMap);
    auto* overlay = street->GetComponentInChildren<race::StreetRacingUIGamePlay>(true);
    ASSERT_NE(overlay, nullptr);
    // FindOrCreate returns the existing asset for a name, so equal addresses prove that the
    // overlay listens on the channel of that name. A channel of the same type under another name
    // would fail here.
    EXPECT_EQ(overlay->onDie_Channel,
              &engine::AssetDatabase::FindOrCreate<core::BoolEventChannelSO>(StreetLogicTemplate::kDieChannel));
    // The time display is held by value inside the overlay, so its channel is checked through the
    // overlay.
    EXPECT_EQ(overlay->_uiTime.timeChange_Channel,
              &engine::AssetDatabase::FindOrCreate<core::Vector2EventChannelSO>(StreetLogicTemplate::kTimeChannel));
    EXPECT_NE(street->GetComponentInChildren<race::CarHeartUI>(true), nullptr);

    engine::GameObject* tutorial = Make(app::StreetScreenTemplates::kTutorialPopup);
    ASSERT_NE(tutorial, nullptr);
    auto* popup = tutorial->GetComponent<race::PopupTutorialStreetRacingUIHandle>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->intro && popup->tutorial && popup->okButton && popup->modeManager);

    engine::GameObject* result = Make(app::StreetScreenTemplates::kResultPopup);
    ASSERT_NE(result, nullptr);
    auto* completed = result->GetComponent<race::StreetRacingLevelCompletedUIHandle>();
    ASSERT_NE(completed, nullptr);
    // These two are references to interfaces, so Value is called to make sure that an object
    // stands behind each.
    EXPECT_NE(completed->increaseCash.Value(), nullptr);
    EXPECT_NE(completed->levelCompleted.Value(), nullptr);
    EXPECT_TRUE(completed->rewardMotion && completed->tapToContinue && completed->tapToContinueText);
}
